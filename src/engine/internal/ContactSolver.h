// ContactSolver.h: sequential impulses over one sub-step's contacts: non-penetration,
// speculative contacts that let a gap close but not overshoot, Coulomb friction, restitution for
// contacts that took an impulse, then a soft push-out of overlaps that moves bodies without
// speeding them up.
#pragma once

#include <vector>

#include "engine/internal/Contact.h"
#include "engine/internal/SolverBody.h"

namespace nibblewick::engine {

class ContactSolver {
 public:
  static constexpr int kIterations = 10;
  static constexpr float kPushOutRate = 0.2f;           // share of the overlap removed per sub-step
  static constexpr float kAllowedOverlap = 0.001f;      // world units left so resting contacts persist
  static constexpr float kMaxPushOutSpeed = 2.0f;       // world units per second
  static constexpr float kRestitutionThreshold = 1.0f;  // approach speed below which nothing bounces

  // Changes the velocities of the moving bodies so that the contacts hold.
  static void Solve(std::vector<SolverBody>& bodies, std::vector<Contact>& contacts, float dt);

 private:
  static void Prepare(const std::vector<SolverBody>& bodies, Contact& c, float dt);
  static void WarmStart(std::vector<SolverBody>& bodies, const Contact& c);
  static void Iterate(std::vector<SolverBody>& bodies, Contact& c);
  // Raises the normal impulse until the separating speed reaches target; it never pulls.
  static void PushApart(std::vector<SolverBody>& bodies, Contact& c, float target);
  // Moves overlapping bodies apart in this sub-step without giving them speed.
  static void PushOut(std::vector<SolverBody>& bodies, Contact& c);
  static void Bounce(std::vector<SolverBody>& bodies, Contact& c);
};

}  // namespace nibblewick::engine
