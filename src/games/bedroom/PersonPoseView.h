// PersonPoseView.h: shows the person's lying pose: after the frame's animation step it eases
// the body's roll about its length (and the head's turn) towards the pose of the controller's
// current state, so a turn of the AnimationHandler is seen as the sleeper rolling over.
// A component of the person; runs in LateUpdate.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RefVisitor.h"
#include "engine/scene/Transform.h"

namespace nibblewick {

class PersonPoseView : public engine::Component {
 public:
  PersonPoseView() = default;
  PersonPoseView(const PersonPoseView&) = default;

  struct Pose {
    std::string state;      // controller state showing this pose
    float rollDegrees = 0;  // about the body's length; positive rolls onto the left side
    float headDegrees = 0;  // the head's turn on top of the roll
  };

  static constexpr float kRollDegreesPerSecond = 90;

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Transform> body;  // rolls; carries the spots
  engine::Ref<engine::Transform> head;  // a child of body
  std::vector<Pose> poses;              // authored; states without a pose keep the last one

 protected:
  void LateUpdate() override;
  void VisitRefs(engine::RefVisitor& visit) override;

 private:
  float roll_ = 0;
  float headTurn_ = 0;
};

}  // namespace nibblewick
