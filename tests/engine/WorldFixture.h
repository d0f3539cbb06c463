// WorldFixture.h: an engine stepped at 1/60 s with a static floor whose top is at y = 0, and
// helpers that build boxes and spheres with colliders and bodies.
#pragma once

#include <string>

#include "EngineFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace nibblewick::engine::testing {

class WorldTest : public EngineTest {
 protected:
  // A static box (no Rigidbody) of the given centre and size.
  GameObject& StaticBox(const std::string& name, Vector3 center, Vector3 size) {
    GameObject& o = Make(name);
    o.transform().SetPosition(center);
    o.AddComponent<BoxCollider>().SetSize(size);
    return o;
  }
  GameObject& Floor() { return StaticBox("Floor", {0, -0.5f, 0}, {20, 1, 20}); }

  GameObject& BoxBody(const std::string& name, Vector3 position, Vector3 size, Vector3 eulerDegrees = {}) {
    GameObject& o = Make(name);
    o.transform().SetPosition(position);
    o.transform().SetEulerAngles(eulerDegrees);
    o.AddComponent<BoxCollider>().SetSize(size);
    o.AddComponent<Rigidbody>();
    return o;
  }

  GameObject& SphereBody(const std::string& name, Vector3 position, float radius) {
    GameObject& o = Make(name);
    o.transform().SetPosition(position);
    o.AddComponent<SphereCollider>().SetRadius(radius);
    o.AddComponent<Rigidbody>();
    return o;
  }

  static Rigidbody& Body(GameObject& o) { return *o.GetComponent<Rigidbody>(); }

  // Lowest world y of the object's collider.
  static float Bottom(GameObject& o) { return o.GetComponent<Collider>()->WorldShape().boundsMin.y; }

  // Runs frames until the body sleeps; the seconds it took, or a negative value after maxSeconds.
  float SecondsUntilAsleep(Rigidbody& body, float maxSeconds) {
    const int maxFrames = static_cast<int>(maxSeconds * 60);
    for (int frame = 1; frame <= maxFrames; ++frame) {
      Frames(1);
      if (body.IsSleeping()) return static_cast<float>(frame) / 60.0f;
    }
    return -1;
  }
};

}  // namespace nibblewick::engine::testing
