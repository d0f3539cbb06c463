// PhysicsWorld.cpp: one sub-step is: snapshot shapes and bodies, apply gravity and forces, find
// contacts (sweep along x, then the narrow test), solve them, move the bodies, let still bodies
// sleep.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/diagnostics/Log.h"
#include "engine/internal/ContactSolver.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace nibblewick::engine {
namespace {

constexpr double kStepTolerance = 1e-6;  // seconds; absorbs rounding of frame times
constexpr float kWakeMargin = 0.01f;     // world units around a removed collider

// Inertia of a point mass at offset d from the axis point.
Matrix3 ParallelAxis(float mass, Vector3 d) {
  return Matrix3{{d.y * d.y + d.z * d.z, -d.x * d.y, -d.x * d.z},
                 {-d.x * d.y, d.x * d.x + d.z * d.z, -d.y * d.z},
                 {-d.x * d.z, -d.y * d.z, d.x * d.x + d.y * d.y}} *
         mass;
}

Quaternion Normalized(Quaternion q) {
  const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  return n > 0 ? Quaternion{q.x / n, q.y / n, q.z / n, q.w / n} : Quaternion::Identity();
}

Vector3 Min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Vector3 Max(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }

// v moved into [min, max]; the middle when the range is empty.
float ClampInto(float v, float min, float max) { return min <= max ? std::clamp(v, min, max) : (min + max) * 0.5f; }

bool IsSleepingDynamic(const Rigidbody* body) { return body != nullptr && body->IsSleeping() && !body->IsKinematic(); }

}  // namespace

void PhysicsWorld::Update(float deltaTime) {
  pending_ += deltaTime;
  int steps = 0;
  while (pending_ >= kFixedStep - kStepTolerance && steps < kMaxStepsPerFrame) {
    if (HasMovingBody()) Simulate(kFixedStep);
    pending_ -= kFixedStep;
    ++steps;
  }
  if (pending_ >= kFixedStep) pending_ = 0;
}

// With every body asleep or kinematic nothing can move, so the sub-step is skipped; whatever
// wakes a body (a force, a velocity, a removed support) does so outside the step.
bool PhysicsWorld::HasMovingBody() const {
  return std::any_of(bodies_.begin(), bodies_.end(),
                     [](const Rigidbody* b) { return !b->sleeping_ && !b->isKinematic_; });
}

void PhysicsWorld::Simulate(float dt) {
  ++simulatedSteps_;
  BuildShapes();
  BuildBodies();
  IntegrateVelocities(dt);
  SetMargins(dt);
  FindContacts();
  ContactSolver::Solve(solverBodies_, contacts_, dt);
  KeepForWarmStart();
  IntegratePositions(dt);
  ReturnStrays();
  UpdateSleep(dt);
}

void PhysicsWorld::BuildShapes() {
  shapes_.clear();
  owners_.clear();
  for (const Collider* c : colliders_) {
    shapes_.push_back(c->WorldShape());
    const Rigidbody* body = c->AttachedRigidbody();
    owners_.push_back(body != nullptr ? body->solverIndex_ : -1);
  }
}

void PhysicsWorld::BuildBodies() {
  const std::size_t n = bodies_.size();
  solverBodies_.assign(n, SolverBody{});
  bodyVolumes_.assign(n, 0.0f);
  bodyCentres_.assign(n, Vector3::Zero());
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    if (owners_[i] < 0 || colliders_[i]->IsTrigger()) continue;
    const auto b = static_cast<std::size_t>(owners_[i]);
    const float volume = shapes_[i].Volume();
    bodyVolumes_[b] += volume;
    bodyCentres_[b] += shapes_[i].center * volume;
  }
  for (std::size_t i = 0; i < n; ++i) {
    Rigidbody& body = *bodies_[i];
    SolverBody& s = solverBodies_[i];
    const Transform& t = body.transform();
    const Vector3 origin = t.Position();
    s.body = &body;
    s.rotation = t.Rotation();
    s.centerOfMass = body.centerOfMass_ ? t.TransformPoint(*body.centerOfMass_)
                                        : (bodyVolumes_[i] > 0 ? bodyCentres_[i] / bodyVolumes_[i] : origin);
    s.comToOrigin = s.rotation.Inverse() * (origin - s.centerOfMass);
    s.velocity = body.velocity_;
    s.angularVelocity = body.angularVelocity_;
    s.moving = !body.isKinematic_ && !body.sleeping_;
    if (s.moving) SetInertia(i);
  }
}

// The body's mass is spread over its colliders by volume; a body without colliders turns like
// a ball of radius 0.5.
void PhysicsWorld::SetInertia(std::size_t bodyIndex) {
  SolverBody& s = solverBodies_[bodyIndex];
  const float mass = s.body->mass_;
  s.inverseMass = 1.0f / mass;
  const float volume = bodyVolumes_[bodyIndex];
  Matrix3 inertia = Matrix3::Diagonal(Vector3::One() * (0.1f * mass));
  if (volume > 0) {
    inertia = Matrix3::Zero();
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
      if (owners_[i] != static_cast<int>(bodyIndex) || colliders_[i]->IsTrigger()) continue;
      const float share = mass * shapes_[i].Volume() / volume;
      inertia = inertia + shapes_[i].UnitInertia() * share + ParallelAxis(share, shapes_[i].center - s.centerOfMass);
    }
  }
  s.inverseInertia = inertia.Inverse();
}

void PhysicsWorld::IntegrateVelocities(float dt) {
  for (SolverBody& s : solverBodies_) {
    Rigidbody& body = *s.body;
    if (s.moving) {
      const Vector3 gravity = body.useGravity_ ? gravity_ : Vector3::Zero();
      s.velocity += (gravity + body.force_ * s.inverseMass) * dt;
      s.angularVelocity += s.inverseInertia * (body.torque_ * dt + body.angularImpulse_);
      s.velocity = s.velocity * (1.0f / (1.0f + body.drag_ * dt));
      s.angularVelocity = s.angularVelocity * (1.0f / (1.0f + body.angularDrag_ * dt));
      const float spin = s.angularVelocity.Magnitude();
      if (spin > body.maxAngularVelocity_) s.angularVelocity = s.angularVelocity * (body.maxAngularVelocity_ / spin);
    }
    body.force_ = body.torque_ = body.angularImpulse_ = Vector3::Zero();
  }
}

// Each collider looks ahead as far as its body may carry it in this sub-step, turning and all;
// its bounds grow by as much so that the sweep finds the pair.
void PhysicsWorld::SetMargins(float dt) {
  margins_.assign(colliders_.size(), kContactMargin);
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    ColliderShape& shape = shapes_[i];
    if (IsMoving(owners_[i])) {
      const SolverBody& s = solverBodies_[static_cast<std::size_t>(owners_[i])];
      const float reach =
          Vector3::Distance(shape.center, s.centerOfMass) + (shape.boundsMax - shape.boundsMin).Magnitude() * 0.5f;
      margins_[i] += (s.velocity.Magnitude() + s.angularVelocity.Magnitude() * reach) * dt;
    }
    shape.boundsMin -= Vector3::One() * margins_[i];
    shape.boundsMax += Vector3::One() * margins_[i];
  }
}

void PhysicsWorld::FindContacts() {
  contacts_.clear();
  sweepOrder_.clear();
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    if (!colliders_[i]->IsTrigger()) sweepOrder_.push_back(i);
  }
  std::sort(sweepOrder_.begin(), sweepOrder_.end(), [this](std::size_t a, std::size_t b) {
    const float ka = shapes_[a].boundsMin.x, kb = shapes_[b].boundsMin.x;
    return ka != kb ? ka < kb : a < b;
  });
  for (std::size_t a = 0; a < sweepOrder_.size(); ++a) {
    const std::size_t i = sweepOrder_[a];
    for (std::size_t b = a + 1; b < sweepOrder_.size(); ++b) {
      const std::size_t j = sweepOrder_[b];
      if (shapes_[j].boundsMin.x > shapes_[i].boundsMax.x) break;
      if (shapes_[i].Overlaps(shapes_[j])) AddContacts(std::min(i, j), std::max(i, j));
    }
  }
}

void PhysicsWorld::AddContacts(std::size_t i, std::size_t j) {
  const int oi = owners_[i], oj = owners_[j];
  if (oi == oj && oi >= 0) return;
  const bool mi = IsMoving(oi), mj = IsMoving(oj);
  if (!mi && !mj) return;
  points_.clear();
  ContactGenerator::Collide(shapes_[i], shapes_[j], margins_[i] + margins_[j], points_);
  if (points_.empty()) return;
  // A sleeper takes no impulse this sub-step; a body hitting it fast wakes it for the next. The
  // speed is the one the last sub-step ended with, before this one's gravity.
  const int mover = mi ? oi : oj, other = mi ? oj : oi;
  const float wakeSpeed = 2 * kSleepSpeed;
  if (other >= 0 && IsSleepingDynamic(bodies_[static_cast<std::size_t>(other)]) &&
      bodies_[static_cast<std::size_t>(mover)]->velocity_.Magnitude() > wakeSpeed) {
    bodies_[static_cast<std::size_t>(other)]->WakeUp();
  }
  const float friction = (colliders_[i]->Friction() + colliders_[j]->Friction()) * 0.5f;
  const float restitution = (colliders_[i]->Bounciness() + colliders_[j]->Bounciness()) * 0.5f;
  for (const ContactPoint& p : points_) {
    Contact c;
    c.colliderA = colliders_[i];
    c.colliderB = colliders_[j];
    c.feature = p.feature;
    c.bodyA = mi ? oi : -1;
    c.bodyB = mj ? oj : -1;
    c.point = p.point;
    c.normal = p.normal;
    c.depth = p.depth;
    c.friction = friction;
    c.restitution = restitution;
    WarmStart(c);
    contacts_.push_back(c);
  }
}

void PhysicsWorld::WarmStart(Contact& c) const {
  const auto it = std::lower_bound(previousContacts_.begin(), previousContacts_.end(), c, Contact::SameOrder);
  if (it == previousContacts_.end() || Contact::SameOrder(c, *it)) return;
  c.normalImpulse = it->normalImpulse;
  c.tangentImpulse1 = it->tangentImpulse1;
  c.tangentImpulse2 = it->tangentImpulse2;
}

void PhysicsWorld::KeepForWarmStart() {
  previousContacts_ = contacts_;
  std::sort(previousContacts_.begin(), previousContacts_.end(), Contact::SameOrder);
}

void PhysicsWorld::IntegratePositions(float dt) {
  for (SolverBody& s : solverBodies_) {
    if (!s.moving) continue;
    s.centerOfMass += (s.velocity + s.pushVelocity) * dt;
    const Vector3 w = (s.angularVelocity + s.pushAngularVelocity) * (0.5f * dt);
    const Quaternion turn = Quaternion{w.x, w.y, w.z, 0} * s.rotation;
    s.rotation =
        Normalized({s.rotation.x + turn.x, s.rotation.y + turn.y, s.rotation.z + turn.z, s.rotation.w + turn.w});
    Transform& t = s.body->transform();
    t.SetRotation(s.rotation);
    t.SetPosition(s.centerOfMass + s.rotation * s.comToOrigin);
    s.body->velocity_ = s.velocity;
    s.body->angularVelocity_ = s.angularVelocity;
  }
}

void PhysicsWorld::UpdateSleep(float dt) {
  for (const SolverBody& s : solverBodies_) {
    if (!s.moving) continue;
    Rigidbody& body = *s.body;
    const bool still = s.velocity.Magnitude() < kSleepSpeed && s.angularVelocity.Magnitude() < kSleepAngularSpeed;
    body.stillTime_ = still ? body.stillTime_ + dt : 0.0f;
    if (body.stillTime_ >= kTimeToSleep) body.Sleep();
  }
}

bool PhysicsWorld::IsGround(std::size_t collider) const {
  return owners_[collider] < 0 && !colliders_[collider]->IsTrigger();
}

// A body that left the world (flung past the edge of the ground, or through a gap) would fall for
// ever, and whatever waits for it would wait for ever; it is set back on the ground instead.
void PhysicsWorld::ReturnStrays() {
  Vector3 staticMin = Vector3::One() * std::numeric_limits<float>::infinity();
  Vector3 staticMax = -staticMin;
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    if (!IsGround(i)) continue;
    staticMin = Min(staticMin, shapes_[i].boundsMin);
    staticMax = Max(staticMax, shapes_[i].boundsMax);
  }
  if (!(staticMin.y <= staticMax.y)) return;  // no ground to return to
  for (SolverBody& s : solverBodies_) {
    if (s.moving && s.centerOfMass.y < staticMin.y - kFallLimit) ReturnToGround(s, staticMin, staticMax);
  }
}

// The body keeps its orientation; it goes to the nearest point above the ground's extent and
// rests with its lowest point on the ground's top there.
void PhysicsWorld::ReturnToGround(SolverBody& s, Vector3 staticMin, Vector3 staticMax) {
  Rigidbody& body = *s.body;
  Vector3 low = Vector3::One() * std::numeric_limits<float>::infinity();
  Vector3 high = -low;
  for (const Collider* c : colliders_) {
    if (c->IsTrigger() || c->AttachedRigidbody() != &body) continue;
    const ColliderShape shape = c->WorldShape();
    low = Min(low, shape.boundsMin);
    high = Max(high, shape.boundsMax);
  }
  Transform& t = body.transform();
  const Vector3 from = t.Position();
  if (!(low.y <= high.y)) low = high = from;
  const Vector3 centre = (low + high) * 0.5f;
  const Vector3 half = (high - low) * 0.5f;
  const float x = ClampInto(centre.x, staticMin.x + half.x, staticMax.x - half.x);
  const float z = ClampInto(centre.z, staticMin.z + half.z, staticMax.z - half.z);
  const Vector3 shift{x - centre.x, GroundTopAt(x, z, staticMax.y) + kContactMargin * 0.2f - low.y, z - centre.z};
  t.SetPosition(from + shift);
  s.centerOfMass += shift;
  s.velocity = s.angularVelocity = Vector3::Zero();
  body.velocity_ = body.angularVelocity_ = Vector3::Zero();
  Log::Warning(fmt::format("{} fell out of the world at ({:.2f}, {:.2f}, {:.2f}); put back on the floor",
                           body.gameObject().Name(), from.x, from.y, from.z));
}

// Top of the highest static collider under (x, z); `above` when there is none.
float PhysicsWorld::GroundTopAt(float x, float z, float above) const {
  const Ray down{{x, above + 1, z}, {0, -1, 0}};
  float top = above;
  float nearest = std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    if (!IsGround(i)) continue;
    if (auto hit = colliders_[i]->WorldShape().Raycast(down, nearest); hit && hit->distance < nearest) {
      nearest = hit->distance;
      top = down.At(hit->distance).y;
    }
  }
  return top;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, bool hitTriggers) const {
  const Ray unit{ray.origin, ray.direction.Normalized()};
  if (unit.direction == Vector3::Zero() || !(maxDistance >= 0)) return std::nullopt;
  std::optional<RaycastHit> nearest;
  for (Collider* c : colliders_) {
    if (c->IsTrigger() && !hitTriggers) continue;
    const float reach = nearest ? nearest->distance : maxDistance;
    if (auto hit = c->WorldShape().Raycast(unit, reach); hit && (!nearest || hit->distance < nearest->distance)) {
      nearest = RaycastHit{unit.At(hit->distance), hit->normal, hit->distance, c};
    }
  }
  return nearest;
}

Vector3 PhysicsWorld::VolumeCentreOf(const Rigidbody& body) const {
  float volume = 0;
  Vector3 weighted;
  for (const Collider* c : colliders_) {
    if (c->IsTrigger() || c->AttachedRigidbody() != &body) continue;
    const ColliderShape shape = c->WorldShape();
    volume += shape.Volume();
    weighted += shape.center * shape.Volume();
  }
  return volume > 0 ? weighted / volume : body.transform().Position();
}

void PhysicsWorld::Register(Collider& collider) {
  if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end()) colliders_.push_back(&collider);
}

// Whatever rested on the collider must notice that it is gone.
void PhysicsWorld::Unregister(Collider& collider) {
  const auto it = std::find(colliders_.begin(), colliders_.end(), &collider);
  if (it == colliders_.end()) return;
  colliders_.erase(it);
  previousContacts_.clear();  // its address may come back with another collider
  if (!collider.IsTrigger()) WakeSleepersNear(collider.WorldShape());
}

void PhysicsWorld::WakeSleepersNear(const ColliderShape& shape) {
  ColliderShape zone = shape;
  zone.boundsMin -= Vector3::One() * kWakeMargin;
  zone.boundsMax += Vector3::One() * kWakeMargin;
  for (const Collider* c : colliders_) {
    Rigidbody* body = c->AttachedRigidbody();
    if (IsSleepingDynamic(body) && c->WorldShape().Overlaps(zone)) body->WakeUp();
  }
}

void PhysicsWorld::Register(Rigidbody& body) {
  if (body.solverIndex_ >= 0) return;
  body.solverIndex_ = static_cast<int>(bodies_.size());
  bodies_.push_back(&body);
  ++bodyLayout_;
}

void PhysicsWorld::Unregister(Rigidbody& body) {
  if (body.solverIndex_ < 0) return;
  bodies_.erase(bodies_.begin() + body.solverIndex_);
  body.solverIndex_ = -1;
  for (std::size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->solverIndex_ = static_cast<int>(i);
  ++bodyLayout_;
}

}  // namespace nibblewick::engine
