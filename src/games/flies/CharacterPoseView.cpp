// CharacterPoseView.cpp
#include "games/flies/CharacterPoseView.h"

#include <cmath>

#include "engine/numbers/Math.h"
#include "engine/scene/GameObject.h"
#include "games/flies/AnimatedCharacter.h"

namespace nibblewick {
namespace {

// Arm angles about the forward axis, degrees: 0 hangs down, 180 points straight up.
struct Pose {
  float left;
  float right;
};

// The sine makes three full waves per 1.0 of normalized time. With both hands the left arm swings
// between 125 and 175 degrees.
Pose PoseFor(const engine::Animator& animator) {
  const float wave = std::sin(animator.NormalizedTime() * 2 * engine::kPi * 3);
  if (animator.IsInState(AnimatedCharacter::kTwoHand)) return {150 + 25 * wave, -150 + 25 * wave};
  if (animator.IsInState(AnimatedCharacter::kOneHand)) return {10, -140 - 30 * wave};
  if (animator.IsInState(AnimatedCharacter::kOneFast)) {
    // The swipe takes the first half of the state and then holds: the right arm is at -40 at time
    // 0, -100 at 0.25 and -160 from 0.5 on.
    return {10, -40 - 120 * engine::Clamp01(animator.NormalizedTime() * 2)};
  }
  return {12, -12};
}

}  // namespace

void CharacterPoseView::LateUpdate() {
  // Without the animator or either arm the mood is left alone too, so face and arms cannot
  // disagree.
  if (!animator || !leftArm || !rightArm) return;
  const Pose pose = PoseFor(*animator);
  leftArm->SetLocalEulerAngles({0, 0, pose.left});
  rightArm->SetLocalEulerAngles({0, 0, pose.right});
  SetMood(!animator->IsInState(AnimatedCharacter::kIdle));
}

void CharacterPoseView::SetMood(bool cross) {
  if (face) face->color = cross ? crossFace : calmFace;
  if (smile) smile->SetActive(!cross);
  if (frown) frown->SetActive(cross);
  if (brows) brows->SetActive(cross);
}

}  // namespace nibblewick
