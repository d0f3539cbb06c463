// StateChangeEffectComponant.h: attaches a set of named looks to a UI element and applies the
// default one when the element starts.
#pragma once

#include <string>

#include "effects/StateChangeUtility.h"
#include "engine/scene/Component.h"
#include "engine/scene/RefVisitor.h"

namespace nibblewick {

// A scene component; code names a state through stateChangeSystemUtility.DoEffect, the looks
// themselves are authored.
class StateChangeEffectComponant : public engine::Component {
 public:
  StateChangeEffectComponant() = default;
  StateChangeEffectComponant(const StateChangeEffectComponant&) = default;

  std::string defaultStartingState;
  StateChangeSystemUtility::StateChangeUtility stateChangeSystemUtility;

 protected:
  // Called once before the first Update: applies defaultStartingState.
  void Start() override { stateChangeSystemUtility.DoEffect(defaultStartingState); }
  void VisitRefs(engine::RefVisitor& visit) override { stateChangeSystemUtility.VisitRefs(visit); }
};

}  // namespace nibblewick
