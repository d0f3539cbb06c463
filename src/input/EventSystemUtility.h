// EventSystemUtility.h: one switch for all pointer input: while off, no pointer reaches a UI
// element or a world tap target. NOTE: the switch is the engine's pointer input, passed in,
// rather than a holder kept in a static: tests and the app each run their own engine, and a
// held pointer would outlive the engine it came from.
#pragma once

namespace nibblewick {

namespace engine {
class Engine;
}

class EventSystemUtility {
 public:
  static void SetInputAsActive(engine::Engine& engine) { SetActiveInput(engine, true); }
  static void SetInputAsDeactive(engine::Engine& engine) { SetActiveInput(engine, false); }
  static void SetActiveInput(engine::Engine& engine, bool active);
};

}  // namespace nibblewick
