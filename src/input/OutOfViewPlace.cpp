// OutOfViewPlace.cpp: sliding a place sideways until it is off the screen.
#include "input/OutOfViewPlace.h"

#include "engine/scene/Transform.h"

namespace nibblewick {

void OutOfViewPlace::Start() {
  authored_ = transform().LocalPosition();
  placedFor_ = View{};
  LateUpdate();
}

void OutOfViewPlace::LateUpdate() {
  const engine::Camera* lens = camera.Get();
  if (lens == nullptr) return;
  const engine::Transform& eye = lens->transform();
  const View now{eye.Position(), eye.Rotation(), lens->FieldOfView(), lens->Aspect(), lens->LensShift()};
  if (now == placedFor_) return;
  placedFor_ = now;
  Place(*lens);
}

// The place itself and the points a creature's length around it.
bool OutOfViewPlace::Shows(const engine::Camera& lens, engine::Vector3 world) const {
  for (const engine::Vector3 offset :
       {engine::Vector3{}, engine::Vector3{clearance, 0, 0}, engine::Vector3{-clearance, 0, 0},
        engine::Vector3{0, 0, clearance}, engine::Vector3{0, 0, -clearance}}) {
    const engine::Vector3 v = lens.WorldToViewportPoint(world + offset);
    if (v.z > 0 && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1) return true;
  }
  return false;
}

engine::Vector3 OutOfViewPlace::Slid(const engine::Camera& lens, engine::Vector3 from, engine::Vector3 along) const {
  engine::Vector3 place = from;
  for (float slid = 0; slid < farthest && Shows(lens, place); slid += step) place = from + along * (slid + step);
  return place;
}

// Sideways, or along the floor towards the camera (the view narrows nearer to it): whichever
// leaves the place nearer to the middle of its level, so walks to it stay as short as they can.
void OutOfViewPlace::Place(const engine::Camera& lens) {
  engine::Transform& t = transform();
  t.SetLocalPosition(authored_);
  const engine::Vector3 start = t.Position();
  const engine::Transform& eye = lens.transform();
  const engine::Vector3 sideways = eye.Right() * (eye.InverseTransformPoint(start).x < 0 ? -1.0f : 1.0f);
  const engine::Vector3 towardsEye = -engine::Vector3{eye.Forward().x, 0, eye.Forward().z}.Normalized();
  const engine::Vector3 middle = t.Parent() != nullptr ? t.Parent()->Position() : engine::Vector3{};
  const engine::Vector3 aside = Slid(lens, start, sideways);
  const engine::Vector3 nearer = Slid(lens, start, towardsEye);
  const bool nearerWins = !Shows(lens, nearer) && (Shows(lens, aside) || engine::Vector3::Distance(nearer, middle) <
                                                                             engine::Vector3::Distance(aside, middle));
  t.SetPosition(nearerWins ? nearer : aside);
}

}  // namespace nibblewick
