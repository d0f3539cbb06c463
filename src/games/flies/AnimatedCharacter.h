// AnimatedCharacter.h: the character beside the cake who shoos the flies: plays its idle state
// and its three shooing moves. A component of the flies scene.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RefVisitor.h"

namespace nibblewick {

class AnimatedCharacter : public engine::Component {
 public:
  static constexpr const char* kIdle = "Idle";
  static constexpr const char* kTwoHand = "Fly remove two hand";
  static constexpr const char* kOneHand = "Fly remoe two";
  static constexpr const char* kOneFast = "Fly remove one";

  AnimatedCharacter() = default;
  AnimatedCharacter(const AnimatedCharacter&) = default;

  engine::Ref<engine::Animator> animator;  // authored

  void PlayIdleAnimation() { Play(kIdle); }
  void PlayTwoHandAnimation() { Play(kTwoHand); }
  void PlayOneHandAnimation() { Play(kOneHand); }
  void PlayOneFastAnimation() { Play(kOneFast); }

 protected:
  // Checks once that the animator has the four states, so a missing one is named early.
  void Start() override;
  void VisitRefs(engine::RefVisitor& visit) override { visit(animator); }

 private:
  void Play(const char* state);
};

}  // namespace nibblewick
