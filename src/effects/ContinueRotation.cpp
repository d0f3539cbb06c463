// ContinueRotation.cpp
#include "effects/ContinueRotation.h"

#include "engine/Engine.h"

namespace nibblewick {

// Turns the object by a step scaled with the frame time, so its rate does not depend on the frame
// rate; the two flags add random turns.
void ContinueRotation::Start() {
  if (randomInStart) RandomTurn();
}

void ContinueRotation::OnEnable() {
  if (randomOnEnable) RandomTurn();
}

void ContinueRotation::Update() { Rotate(speed * engine().Time().deltaTime); }

// A speed of 30 gives up to 300 degrees either way.
void ContinueRotation::RandomTurn() { Rotate(speed * engine().GetRandom().Range(-10.0f, 10.0f)); }

void ContinueRotation::Rotate(engine::Vector3 degrees) {
  transform().SetLocalRotation(transform().LocalRotation() * engine::Quaternion::Euler(degrees));
}

}  // namespace nibblewick
