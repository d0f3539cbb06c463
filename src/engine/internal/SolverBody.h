// SolverBody.h: one Rigidbody's state while the physics world runs a sub-step: its pose, mass
// properties in world axes and velocities. Rebuilt from the Rigidbody each sub-step.
#pragma once

#include "engine/numbers/Math.h"
#include "engine/physics/Matrix3.h"

namespace nibblewick::engine {

class Rigidbody;

struct SolverBody {
  Rigidbody* body = nullptr;  // registered with the world for the whole sub-step
  Vector3 centerOfMass;       // world
  Quaternion rotation;        // world rotation of the body's transform
  Vector3 comToOrigin;        // transform origin minus centre of mass, in the body's own axes
  Vector3 velocity;           // of the centre of mass, world units per second
  Vector3 angularVelocity;    // radians per second, world axes
  // The push-out of overlaps: moves the body in this sub-step only and is then dropped, so an
  // overlap that cannot be resolved (a piece wedged between two others) adds no speed.
  Vector3 pushVelocity;         // world units per second
  Vector3 pushAngularVelocity;  // radians per second, world axes
  float inverseMass = 0;
  Matrix3 inverseInertia;  // world axes, about the centre of mass
  bool moving = false;     // dynamic and awake: integrated and pushed by contacts
};

}  // namespace nibblewick::engine
