// Contact.h: one contact point between two colliders as the solver sees it, with the impulses
// it has accumulated during the sub-step. Built by the physics world, solved by ContactSolver.
#pragma once

#include <functional>

#include "engine/numbers/Math.h"

namespace nibblewick::engine {

class Collider;

struct Contact {
  // Identity across sub-steps: the collider pair and the feature that touched.
  const Collider* colliderA = nullptr;  // not owned, never dereferenced through here
  const Collider* colliderB = nullptr;
  int feature = 0;
  int bodyA = -1;   // SolverBody index pushed along +normal; -1: immovable
  int bodyB = -1;   // SolverBody index pushed along -normal; -1: immovable
  Vector3 point;    // world
  Vector3 normal;   // unit, from B towards A
  float depth = 0;  // penetration, world units; negative: the gap still open
  float friction = 0;
  float restitution = 0;
  // Left alone this sub-step: a bouncy contact still open reaches the surface at full speed so
  // that it can bounce back at full speed (at the price of one sub-step of overlap).
  bool deferred = false;

  // Filled by ContactSolver.
  Vector3 rA, rB;  // from each centre of mass to the point
  Vector3 tangent1, tangent2;
  float normalMass = 0, tangentMass1 = 0, tangentMass2 = 0;
  float targetSpeed = 0;    // least separating speed the normal impulse enforces (negative: may close)
  float pushSpeed = 0;      // separating speed the push-out of an overlap aims at, world units per second
  float approachSpeed = 0;  // closing speed before the solve
  // Accumulated; the world seeds them with the same contact's impulses of the previous sub-step.
  float normalImpulse = 0, tangentImpulse1 = 0, tangentImpulse2 = 0;
  float pushImpulse = 0;  // accumulated over this sub-step only, never carried over

  static bool SameOrder(const Contact& x, const Contact& y) {
    const std::less<const Collider*> before;
    if (x.colliderA != y.colliderA) return before(x.colliderA, y.colliderA);
    if (x.colliderB != y.colliderB) return before(x.colliderB, y.colliderB);
    return x.feature < y.feature;
  }
};

}  // namespace nibblewick::engine
