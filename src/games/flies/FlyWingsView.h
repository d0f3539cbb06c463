// FlyWingsView.h: the picture of a fly's animation: wings beat fast while it flies ("Fly") and
// rest folded while the body bobs as it eats ("Eat"). Runs in LateUpdate, after the animator.
#pragma once

#include <limits>

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RefVisitor.h"
#include "engine/scene/Transform.h"

namespace nibblewick {

class FlyWingsView : public engine::Component {
 public:
  static constexpr float kBeatDegrees = 55;    // wing swing either side while flying
  static constexpr float kFoldedDegrees = 8;   // wing angle at rest
  static constexpr float kBobHeight = 0.004f;  // world units the body dips while eating

  FlyWingsView() = default;
  FlyWingsView(const FlyWingsView&) = default;

  // Authored.
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Transform> leftWing;
  engine::Ref<engine::Transform> rightWing;
  engine::Ref<engine::Transform> body;

 protected:
  void LateUpdate() override;
  void VisitRefs(engine::RefVisitor& visit) override;

 private:
  // The wing angle last set, in degrees; NaN before the first. An eating fly keeps its wings
  // folded, so most frames need no new rotation.
  float shownAngle_ = std::numeric_limits<float>::quiet_NaN();
  // The body's dip last set, in world units; NaN before the first. A flying fly's stays 0.
  float shownBob_ = std::numeric_limits<float>::quiet_NaN();
};

}  // namespace nibblewick
