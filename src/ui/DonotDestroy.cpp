// DonotDestroy.cpp: moving its object into the persistent scene when it wakes.
#include "ui/DonotDestroy.h"

#include "engine/Engine.h"

namespace nibblewick {

void DonotDestroy::Awake() { engine().DontDestroyOnLoad(gameObject()); }

}  // namespace nibblewick
