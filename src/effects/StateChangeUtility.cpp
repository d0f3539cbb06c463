// StateChangeUtility.cpp: state lookup and the remembered previous state.
#include "effects/StateChangeUtility.h"

namespace nibblewick::StateChangeSystemUtility {

// Runs a state's entries only when the request differs from the remembered one. Assignment brings
// in new entries and forgets that state, so the next DoEffect runs even for the same name.
StateChangeUtility& StateChangeUtility::operator=(const StateChangeUtility& other) {
  stateEffectInfo = other.stateEffectInfo;
  previousState.reset();
  return *this;
}

void StateChangeUtility::DoEffect(const std::string& elementStatus) {
  // An empty optional equals no string, so the first request always gets through.
  if (previousState == elementStatus) return;
  for (StateEffectInfo& info : stateEffectInfo) {
    if (info.title == elementStatus) info.Execute();
  }
  previousState = elementStatus;
}

void StateChangeUtility::VisitRefs(engine::RefVisitor& visit) {
  for (StateEffectInfo& info : stateEffectInfo) info.VisitRefs(visit);
}

}  // namespace nibblewick::StateChangeSystemUtility
