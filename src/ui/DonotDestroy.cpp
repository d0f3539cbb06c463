// DonotDestroy.cpp
#include "ui/DonotDestroy.h"

#include "engine/Engine.h"

namespace nibblewick {

void DonotDestroy::Awake() { engine().DontDestroyOnLoad(gameObject()); }

}  // namespace nibblewick
