// EventSystemUtility.cpp
#include "input/EventSystemUtility.h"

#include "engine/Engine.h"
#include "engine/ui/PointerInput.h"

namespace nibblewick {

// Passes the flag straight to the given engine's pointer input and keeps no state here.
void EventSystemUtility::SetActiveInput(engine::Engine& engine, bool active) { engine.Pointers().SetEnabled(active); }

}  // namespace nibblewick
