// ContactSolver.cpp: impulses with accumulated clamping, warm-started from the previous
// sub-step's impulses of the same contacts.
#include "engine/internal/ContactSolver.h"

#include <algorithm>
#include <cmath>

namespace nibblewick::engine {
namespace {

// Solves contacts by changing body velocities in place, so each contact sees what the ones before
// it did. Solve first prepares every contact from the untouched velocities, which keeps
// approachSpeed a true pre-solve value, then applies the seeded impulses, sweeps the contacts
// repeatedly and finally adds bounce. The running impulse totals in each Contact link these
// passes. A body index below zero reads this shared constant and is never written.
const SolverBody kImmovable{};

const SolverBody& BodyAt(const std::vector<SolverBody>& bodies, int index) {
  return index < 0 ? kImmovable : bodies[static_cast<std::size_t>(index)];
}

// Which pair of velocities an impulse changes: the bodies' motion, or the push-out that moves
// them in this sub-step only.
struct Velocities {
  Vector3 SolverBody::*linear;
  Vector3 SolverBody::*angular;
};
constexpr Velocities kMotion{&SolverBody::velocity, &SolverBody::angularVelocity};
constexpr Velocities kPush{&SolverBody::pushVelocity, &SolverBody::pushAngularVelocity};

Vector3 PointVelocity(const SolverBody& b, Vector3 r, Velocities v = kMotion) {
  return b.*v.linear + Vector3::Cross(b.*v.angular, r);
}

// Inverse of the effective mass along a direction at the contact.
float InverseMassAlong(const SolverBody& a, const SolverBody& b, Vector3 ra, Vector3 rb, Vector3 dir) {
  // The change in relative speed along dir per unit impulse: each body's linear share plus the
  // share from the spin the impulse causes at its arm.
  const Vector3 ca = Vector3::Cross(ra, dir), cb = Vector3::Cross(rb, dir);
  return a.inverseMass + b.inverseMass + Vector3::Dot(ca, a.inverseInertia * ca) +
         Vector3::Dot(cb, b.inverseInertia * cb);
}

// Zero instead of a division by almost nothing: a contact that no impulse can move then gets no
// correction.
float SafeInverse(float k) { return k > 1e-12f ? 1.0f / k : 0.0f; }

void Tangents(Vector3 n, Vector3& t1, Vector3& t2) {
  // Picks the branch whose vector cannot be near zero length for a unit n, so normalising is well
  // defined. For n = (0, 1, 0), t1 is (0, 0, -1) and t2 is (-1, 0, 0).
  t1 = std::fabs(n.x) > 0.57735f ? Vector3{n.y, -n.x, 0} : Vector3{0, n.z, -n.y};
  t1 = t1.Normalized();
  t2 = Vector3::Cross(n, t1);
}

Vector3 RelativeVelocity(const std::vector<SolverBody>& bodies, const Contact& c, Velocities v = kMotion) {
  return PointVelocity(BodyAt(bodies, c.bodyA), c.rA, v) - PointVelocity(BodyAt(bodies, c.bodyB), c.rB, v);
}

void ApplyImpulse(std::vector<SolverBody>& bodies, const Contact& c, Vector3 impulse, Velocities v = kMotion) {
  if (c.bodyA >= 0) {
    SolverBody& a = bodies[static_cast<std::size_t>(c.bodyA)];
    a.*v.linear += impulse * a.inverseMass;
    a.*v.angular += a.inverseInertia * Vector3::Cross(c.rA, impulse);
  }
  if (c.bodyB >= 0) {
    SolverBody& b = bodies[static_cast<std::size_t>(c.bodyB)];
    b.*v.linear -= impulse * b.inverseMass;
    b.*v.angular -= b.inverseInertia * Vector3::Cross(c.rB, impulse);
  }
}

// Raises an accumulated normal impulse until the separating speed vn reaches target; it never
// pulls. Applies the change to v and returns the new total.
float RaiseNormalImpulse(std::vector<SolverBody>& bodies, const Contact& c, float accumulated, float vn, float target,
                         Velocities v) {
  const float total = std::max(accumulated + (target - vn) * c.normalMass, 0.0f);
  ApplyImpulse(bodies, c, c.normal * (total - accumulated), v);
  return total;
}

}  // namespace

void ContactSolver::Prepare(const std::vector<SolverBody>& bodies, Contact& c, float dt) {
  const SolverBody& a = BodyAt(bodies, c.bodyA);
  const SolverBody& b = BodyAt(bodies, c.bodyB);
  c.rA = c.bodyA >= 0 ? c.point - a.centerOfMass : Vector3::Zero();
  c.rB = c.bodyB >= 0 ? c.point - b.centerOfMass : Vector3::Zero();
  Tangents(c.normal, c.tangent1, c.tangent2);
  c.normalMass = SafeInverse(InverseMassAlong(a, b, c.rA, c.rB, c.normal));
  c.tangentMass1 = SafeInverse(InverseMassAlong(a, b, c.rA, c.rB, c.tangent1));
  c.tangentMass2 = SafeInverse(InverseMassAlong(a, b, c.rA, c.rB, c.tangent2));
  c.approachSpeed = -Vector3::Dot(PointVelocity(a, c.rA) - PointVelocity(b, c.rB), c.normal);
  c.deferred = c.depth < 0 && c.restitution > 0 && c.approachSpeed > kRestitutionThreshold;
  c.targetSpeed = c.depth < 0 ? c.depth / dt : 0.0f;
  c.pushSpeed = std::min(kPushOutRate / dt * std::max(c.depth - kAllowedOverlap, 0.0f), kMaxPushOutSpeed);
  c.pushImpulse = 0;
  if (c.deferred) c.normalImpulse = c.tangentImpulse1 = c.tangentImpulse2 = 0;
}

void ContactSolver::WarmStart(std::vector<SolverBody>& bodies, const Contact& c) {
  ApplyImpulse(bodies, c, c.normal * c.normalImpulse + c.tangent1 * c.tangentImpulse1 + c.tangent2 * c.tangentImpulse2);
}

void ContactSolver::PushApart(std::vector<SolverBody>& bodies, Contact& c, float target) {
  const float vn = Vector3::Dot(RelativeVelocity(bodies, c), c.normal);
  c.normalImpulse = RaiseNormalImpulse(bodies, c, c.normalImpulse, vn, target, kMotion);
}

// The push-out was once part of the normal impulse: kept as speed, and carried into the next
// sub-step by the warm start, it gathered in a piece wedged among others in a pile (overlaps
// pushing it opposite ways) until the piece flew off the floor. Now it only moves the bodies.
// Touching contacts take part with no push of their own, so that pushing one overlap apart
// does not drive the bodies into another.
void ContactSolver::PushOut(std::vector<SolverBody>& bodies, Contact& c) {
  if (c.depth < 0) return;
  const float vn = Vector3::Dot(RelativeVelocity(bodies, c, kPush), c.normal);
  c.pushImpulse = RaiseNormalImpulse(bodies, c, c.pushImpulse, vn, c.pushSpeed, kPush);
}

void ContactSolver::Iterate(std::vector<SolverBody>& bodies, Contact& c) {
  if (c.deferred) return;
  PushApart(bodies, c, c.targetSpeed);

  // Uses the normal impulse just updated above, so the normal step must come first. Each tangent
  // is clamped to this limit separately.
  const float limit = c.friction * c.normalImpulse;
  auto friction = [&](Vector3 tangent, float mass, float& accumulated) {
    const float vt = Vector3::Dot(RelativeVelocity(bodies, c), tangent);
    const float next = std::clamp(accumulated - vt * mass, -limit, limit);
    // Only the difference is applied, since the bodies already carry the accumulated part.
    ApplyImpulse(bodies, c, tangent * (next - accumulated));
    accumulated = next;
  };
  friction(c.tangent1, c.tangentMass1, c.tangentImpulse1);
  friction(c.tangent2, c.tangentMass2, c.tangentImpulse2);
}

void ContactSolver::Solve(std::vector<SolverBody>& bodies, std::vector<Contact>& contacts, float dt) {
  for (Contact& c : contacts) Prepare(bodies, c, dt);
  for (const Contact& c : contacts) WarmStart(bodies, c);
  for (int i = 0; i < kIterations; ++i) {
    for (Contact& c : contacts) Iterate(bodies, c);
  }
  for (Contact& c : contacts) Bounce(bodies, c);
  for (int i = 0; i < kIterations; ++i) {
    for (Contact& c : contacts) PushOut(bodies, c);
  }
}

// Only a contact that actually stopped a fast approach bounces; a gap that stayed open did not.
void ContactSolver::Bounce(std::vector<SolverBody>& bodies, Contact& c) {
  if (c.deferred || c.restitution <= 0 || c.approachSpeed <= kRestitutionThreshold || c.normalImpulse <= 0) return;
  // Runs after the sweeps, which would otherwise pull the speed back to targetSpeed. Restitution
  // 0.5 and an approach at 4 ask for a separating speed of 2.
  PushApart(bodies, c, c.restitution * c.approachSpeed);
}

}  // namespace nibblewick::engine
