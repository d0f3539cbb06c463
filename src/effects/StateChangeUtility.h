// StateChangeUtility.h: applies the authored look of a named state, once per change of state.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "effects/StateEffectInfo.h"

namespace nibblewick::StateChangeSystemUtility {

// Remembers the last state asked for, so a caller may ask for its state as often as it likes
// (the gameplay screen does every 0.3 s) and only a change of state touches the scene.
class StateChangeUtility {
 public:
  StateChangeUtility() = default;
  // A copy (Instantiate) takes the authored entries; it has applied no state yet.
  StateChangeUtility(const StateChangeUtility& other) : stateEffectInfo(other.stateEffectInfo) {}
  StateChangeUtility& operator=(const StateChangeUtility& other);

  // Unless elementStatus is the state applied last, runs every entry titled elementStatus in
  // array order, then remembers elementStatus (also when no entry has that title).
  void DoEffect(const std::string& elementStatus);
  // Hands the object references of every entry to visit (see Component::VisitRefs).
  void VisitRefs(engine::RefVisitor& visit);

  std::vector<StateEffectInfo> stateEffectInfo;

 private:
  std::optional<std::string> previousState;  // none until the first DoEffect
};

}  // namespace nibblewick::StateChangeSystemUtility
