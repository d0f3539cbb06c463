// SurfaceHeights.h: the height of the top surface under a point of a scene's floor plan (the
// floor, furniture, a figure lying on a bed, a cake being eaten), for what must sit on it, such
// as the shadow of an insect flying over it. Built from the scene's own shapes at level load.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/render/MeshShape.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace nibblewick {

// What never moves (the room, the table) is baked into a grid cut at the tops' own edges, one
// height per cell, so a query costs two binary searches and is exact. What moves or is eaten
// (the sleeper, the cake's pieces) is followed shape by shape and read again after a change.
// Owned by value by whoever asks (DropShadowPlacer); units metres, world space.
class SurfaceHeights {
 public:
  // A shape's top seen from above: the rectangle it covers on the floor plan and its height.
  struct Top {
    float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
    float y = 0;
    bool Covers(float x, float z) const { return x >= minX && x <= maxX && z >= minZ && z <= maxZ; }
  };
  // The height where no top is.
  static constexpr float kNothing = -std::numeric_limits<float>::infinity();

  // The top of the box the shape fits in, where it stands in the world now.
  static Top TopOf(const engine::MeshShape& shape);

  // Bakes tops that never move, replacing those baked before.
  void SetStill(const std::vector<Top>& tops);
  // The tops of every shape under root (inactive ones too), where they stand now. Shadows cover
  // nothing and are left out.
  static std::vector<Top> TopsUnder(const engine::GameObject& root);
  // Follows every shape under root (inactive ones too) from now on; one that is inactive or
  // disabled covers nothing. Shadows are left out.
  void Follow(const engine::GameObject& root);
  // Reads the followed shapes again if a pose or an activity under their roots changed since
  // the last time: a cache of them, hence const. Called once a frame before the queries.
  void Refresh() const;

  // The height of the highest top over (x, z); kNothing where there is none.
  float HeightAt(float x, float z) const {
    const float moving = movingBounds_.Covers(x, z) ? MovingHeightAt(x, z) : kNothing;
    const float still = StillHeightAt(x, z);
    return still > moving ? still : moving;
  }

 private:
  float StillHeightAt(float x, float z) const;
  float MovingHeightAt(float x, float z) const;

  std::vector<float> cutsX_, cutsZ_;  // sorted edges of the still tops
  // Per cell between neighbouring cuts, row by row along z: the highest still top over it.
  std::vector<float> stillHeights_;
  std::vector<engine::Ref<engine::Transform>> followedRoots_;
  std::vector<engine::Ref<engine::MeshShape>> followed_;
  // The followed shapes as the last Refresh read them.
  mutable std::vector<Top> movingTops_;        // of those shown
  mutable Top movingBounds_{1, -1, 1, -1, 0};  // around movingTops_; covers nothing when there are none
  mutable std::uint64_t readStamp_ = 0;        // taken at the last Refresh that read the shapes
  mutable bool read_ = false;                  // the followed shapes were read at least once
};

}  // namespace nibblewick
