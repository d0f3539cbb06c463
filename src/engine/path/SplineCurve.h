// SplineCurve.h: a smooth curve through an ordered list of points (uniform Catmull-Rom), with
// an arc-length table so that a point can be found by the distance travelled along it. Built
// once when a path starts; reading it allocates nothing. Its tables live in the scene's pools, beside
// the creatures that read them every frame.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/numbers/Math.h"
#include "engine/scene/SceneMemory.h"

namespace nibblewick::engine {

class SplineCurve {
 public:
  // Passes through every point in order. Repeated points are allowed (a zero-length stretch);
  // no points make an empty curve that PointAtDistance answers with the origin.
  void Build(std::span<const Vector3> points);

  // World units along the curve from its first point to its last.
  float Length() const { return length_; }
  // The point after distance world units, clamped to [0, Length()].
  Vector3 PointAtDistance(float distance) const;
  // A walk along the curve: where its last lookup ended in the arc-length table. With thousands
  // of followers the tables are rarely in cache, and a lookup a little further on then reads
  // the next entries instead of searching the whole table.
  struct Walk {
    std::size_t sample = 0;
  };
  // The same point as PointAtDistance(distance); quickest while distance does not fall behind
  // the walk's last lookup on this curve.
  Vector3 PointAtDistance(float distance, Walk& walk) const;
  bool IsEmpty() const { return points_.empty(); }
  // Asks the memory for what the next PointAtDistance with walk reads; a hint.
  void Prefetch(const Walk& walk) const {
    if (lengths_.empty()) return;
    __builtin_prefetch(points_.data());
    __builtin_prefetch(lengths_.data() + std::min(walk.sample, lengths_.size() - 1));
  }

 private:
  // Curve parameter: segment index plus the fraction through it.
  Vector3 PointAtParameter(float parameter) const;
  // The answers at and beyond the ends, which need no table; empty in between.
  std::optional<Vector3> AtEnd(float distance) const;
  // The point at distance, where `above` is the first table entry beyond it.
  Vector3 PointBelow(SceneVector<float>::const_iterator above, float distance) const;

  SceneVector<Vector3> points_;  // the points passed through, copied at Build
  SceneVector<float> lengths_;   // arc length at each sample, starting at 0
  // The table's last entry, kept beside the tables' addresses: a follower asks for it at every
  // frame, and the end of its table was a line of memory the frame read for nothing else.
  float length_ = 0;
};

}  // namespace nibblewick::engine
