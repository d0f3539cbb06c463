// WorldPoseCache.h: where each shape's transform stands in the world this frame, composed down
// from its ancestors, each ancestor's world pose kept for the frame: the shapes of one creature
// share their parents, and walking every shape's chain up to the root anew cost the world pass
// a composition per ancestor per shape. Owned by the world renderer, which asks once per shape.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/numbers/Math.h"
#include "platform/gl/Matrix4.h"

namespace nibblewick::engine {
class Transform;
}

namespace nibblewick::platform {

struct WorldPose {
  engine::Vector3 position;     // metres
  engine::Quaternion rotation;  // the product of the local rotations, root first
  engine::Vector3 scale;        // the product of the local scales, as Transform::LossyScale
};

class WorldPoseCache {
 public:
  // Forgets every pose kept: the transforms may have moved since.
  void NewFrame() { ++frame_; }
  // The same bits whichever ancestors happen to be kept (a slot holds the last transform hashed
  // to it) and in whatever order transforms are asked for.
  WorldPose PoseOf(const engine::Transform& transform);

 private:
  // A pose with its local-to-world matrix, which places the children's points exactly even under
  // an ancestor's non-uniform scale with a rotation below it.
  struct Placed {
    WorldPose pose;
    Matrix4 toWorld;
  };
  struct Slot {
    const engine::Transform* transform = nullptr;  // not owned
    std::uint64_t frame = 0;                       // the frame_ it was composed in
    Placed placed;
  };
  Placed PlacedOf(const engine::Transform& transform);

  static constexpr std::size_t kSlots = 256;  // a creature's ancestors and the scene's, several times over
  std::array<Slot, kSlots> slots_{};
  std::uint64_t frame_ = 1;
};

}  // namespace nibblewick::platform
