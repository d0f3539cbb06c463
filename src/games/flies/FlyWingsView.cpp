// FlyWingsView.cpp
#include "games/flies/FlyWingsView.h"

#include <cmath>

#include "engine/numbers/Math.h"

namespace nibblewick {

// Poses the fly from the animator's normalized time: one sine wave per animation cycle swings the
// wings in flight, or dips the body while it eats with the wings held folded.
void FlyWingsView::VisitRefs(engine::RefVisitor& visit) { visit(animator, leftWing, rightWing, body); }

void FlyWingsView::LateUpdate() {
  if (!animator || !leftWing || !rightWing) return;
  const float phase = std::sin(animator->NormalizedTime() * 2 * engine::kPi);
  const bool eating = animator->IsInState("Eat");
  const float angle = eating ? kFoldedDegrees : kFoldedDegrees + kBeatDegrees * phase;
  if (angle != shownAngle_) {
    // A turn about z alone, as the Euler angles (0, 0, angle) give it, without their two turns by
    // zero: this runs for every flying fly every frame.
    leftWing->SetLocalRotation(engine::Quaternion::AngleAxis(angle, engine::Vector3::Forward()));
    rightWing->SetLocalRotation(engine::Quaternion::AngleAxis(-angle, engine::Vector3::Forward()));
    shownAngle_ = angle;
  }
  const float bob = eating ? -kBobHeight * std::abs(phase) : 0.0f;
  if (body && bob != shownBob_) {
    body->SetLocalPosition({0, bob, 0});
    shownBob_ = bob;
  }
}

}  // namespace nibblewick
