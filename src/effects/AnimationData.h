// AnimationData.h: lets a person's AnimationHandler be authored on a scene object. The handler
// lives as long as this component; the games subscribe to its play event.
#pragma once

#include "effects/AnimationHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/RefVisitor.h"

namespace nibblewick {

class AnimationData : public engine::Component {
 public:
  AnimationData() = default;
  AnimationData(const AnimationData& other) : Component(other), animationHandler(other.animationHandler) {}

  AnimationHandler animationHandler;

 protected:
  void VisitRefs(engine::RefVisitor& visit) override { visit(animationHandler.animator); }
};

}  // namespace nibblewick
