// PersonPoseView.cpp
#include "games/bedroom/PersonPoseView.h"

#include <algorithm>

#include "engine/Engine.h"

namespace nibblewick {
namespace {

// Clamping the remaining difference to maxStep either way makes the last step land on goal instead
// of swinging past it. At 90 degrees per second and a 0.02 s frame maxStep is 1.8: going from 0 to
// 45 takes 25 frames, while from 44 the step is just 1.
float StepTowards(float current, float goal, float maxStep) {
  return current + std::clamp(goal - current, -maxStep, maxStep);
}

}  // namespace

void PersonPoseView::LateUpdate() {
  if (!animator || !body) return;
  const std::string& state = animator->CurrentStateName();
  auto pose = std::find_if(poses.begin(), poses.end(), [&](const Pose& p) { return p.state == state; });
  if (pose == poses.end()) return;
  const float step = kRollDegreesPerSecond * engine().Time().deltaTime;
  roll_ = StepTowards(roll_, pose->rollDegrees, step);
  headTurn_ = StepTowards(headTurn_, pose->headDegrees, step);
  body->SetLocalRotation(engine::Quaternion::Euler(0, 0, roll_));
  if (head) head->SetLocalRotation(engine::Quaternion::Euler(0, headTurn_, 0));
}

void PersonPoseView::VisitRefs(engine::RefVisitor& visit) { visit(animator, body, head); }

}  // namespace nibblewick
