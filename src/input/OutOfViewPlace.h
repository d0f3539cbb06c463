// OutOfViewPlace.h: keeps a place where creatures appear and rest out of the camera's view on
// every screen shape. The authored spot is hidden on a portrait phone, but a wider screen
// shows more of the floor at the sides; there the place slides, sideways or along the floor
// towards the camera, just far enough that a creature standing on it is off the screen. Where
// the authored spot is hidden it stays, so the walks to it keep their length. A component of the
// place's object; placed again whenever the camera's view changes (screen shape, framing,
// zoom), after the camera moved (LateUpdate).
#pragma once

#include "engine/numbers/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RefVisitor.h"

namespace nibblewick {

class OutOfViewPlace : public engine::Component {
 public:
  OutOfViewPlace() = default;
  OutOfViewPlace(const OutOfViewPlace&) = default;

  engine::Ref<engine::Camera> camera;
  float clearance = 0.1f;  // metres between the place and the screen's edge: a creature's length
  float step = 0.05f;      // metres the place slides at a time
  float farthest = 4;      // metres it may slide at most

 protected:
  void Start() override;
  void LateUpdate() override;
  void VisitRefs(engine::RefVisitor& visit) override { visit(camera); }

 private:
  struct View {
    engine::Vector3 eye;
    engine::Quaternion turn;
    float fieldOfView = 0, aspect = 0;
    engine::Vector2 lensShift;
    bool operator==(const View&) const = default;
  };
  bool Shows(const engine::Camera& lens, engine::Vector3 world) const;
  // from moved along `along` in steps until it is hidden, or as far as it may go.
  engine::Vector3 Slid(const engine::Camera& lens, engine::Vector3 from, engine::Vector3 along) const;
  void Place(const engine::Camera& lens);

  engine::Vector3 authored_;  // local position as authored
  View placedFor_;
};

}  // namespace nibblewick
