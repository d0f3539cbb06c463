// WorldPoseCache.cpp: the composition, down from the root; the engine's Transform composes the
// same values up from the transform, which rounds differently in the last bits.
#include "platform/gl/WorldPoseCache.h"

#include "engine/scene/Transform.h"

namespace nibblewick::platform {
namespace {

using engine::Transform;
using engine::Vector3;

WorldPose LocalPose(const Transform& t) { return {t.LocalPosition(), t.LocalRotation(), t.LocalScale()}; }

WorldPose Below(const WorldPose& parent, const Matrix4& parentToWorld, const Transform& t) {
  const std::array<float, 4> at = parentToWorld.Apply(t.LocalPosition());
  return {{at[0], at[1], at[2]}, parent.rotation * t.LocalRotation(), Vector3::Scale(parent.scale, t.LocalScale())};
}

Matrix4 LocalMatrix(const Transform& t) { return Matrix4::Pose(t.LocalPosition(), t.LocalRotation(), t.LocalScale()); }

std::size_t SlotOf(const Transform& t, std::size_t slots) {
  const auto address = reinterpret_cast<std::uintptr_t>(&t);
  return static_cast<std::size_t>((address >> 4) * 0x9e3779b97f4a7c15ull >> 32) & (slots - 1);
}

}  // namespace

WorldPose WorldPoseCache::PoseOf(const Transform& transform) {
  const Transform* parent = transform.Parent();
  if (parent == nullptr) return LocalPose(transform);
  const Placed above = PlacedOf(*parent);
  return Below(above.pose, above.toWorld, transform);
}

WorldPoseCache::Placed WorldPoseCache::PlacedOf(const Transform& transform) {
  Slot& slot = slots_[SlotOf(transform, kSlots)];
  if (slot.transform == &transform && slot.frame == frame_) return slot.placed;
  Placed placed;
  if (const Transform* parent = transform.Parent(); parent == nullptr) {
    placed = {LocalPose(transform), LocalMatrix(transform)};
  } else {
    // Composed in full before the slot is written: the parent may have sat in the same slot.
    const Placed above = PlacedOf(*parent);
    placed = {Below(above.pose, above.toWorld, transform), above.toWorld * LocalMatrix(transform)};
  }
  slot = {&transform, frame_, placed};
  return placed;
}

}  // namespace nibblewick::platform
