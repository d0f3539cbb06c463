// SplineCurve.cpp: Catmull-Rom evaluation and the arc-length lookup behind constant speed.
#include "engine/path/SplineCurve.h"

#include <algorithm>
#include <cmath>

namespace nibblewick::engine {

namespace {

// Samples per segment of the arc-length table: enough that the speed along a bend of the
// short paths the creatures fly stays within 3% of the setting.
constexpr int kSamplesPerSegment = 48;

Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

}  // namespace

void SplineCurve::Build(std::span<const Vector3> points) {
  points_.assign(points.begin(), points.end());
  lengths_.clear();
  length_ = 0;
  if (points_.empty()) return;
  const int segments = static_cast<int>(points_.size()) - 1;
  lengths_.reserve(static_cast<std::size_t>(segments) * kSamplesPerSegment + 1);
  lengths_.push_back(0.0f);
  Vector3 previous = points_.front();
  for (int sample = 1; sample <= segments * kSamplesPerSegment; ++sample) {
    const Vector3 here = PointAtParameter(static_cast<float>(sample) / kSamplesPerSegment);
    lengths_.push_back(lengths_.back() + Vector3::Distance(previous, here));
    previous = here;
  }
  length_ = lengths_.back();
}

std::optional<Vector3> SplineCurve::AtEnd(float distance) const {
  if (points_.empty()) return Vector3::Zero();
  if (points_.size() == 1 || !(distance > 0.0f)) return points_.front();
  if (distance >= Length()) return points_.back();
  return std::nullopt;
}

Vector3 SplineCurve::PointAtDistance(float distance) const {
  if (auto end = AtEnd(distance)) return *end;
  return PointBelow(std::upper_bound(lengths_.begin(), lengths_.end(), distance), distance);
}

// The table rises, so every entry before the walk's is at or below distance too, and the first
// entry beyond it lies ahead; a walk that fell behind searches afresh.
Vector3 SplineCurve::PointAtDistance(float distance, Walk& walk) const {
  if (auto end = AtEnd(distance)) return *end;
  auto above = lengths_.begin() + static_cast<std::ptrdiff_t>(std::min(walk.sample, lengths_.size() - 1));
  if (*above <= distance) {
    while (*above <= distance) ++above;  // ends: distance < Length(), the last entry
  } else {
    above = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
  }
  walk.sample = static_cast<std::size_t>(above - lengths_.begin() - 1);
  return PointBelow(above, distance);
}

Vector3 SplineCurve::PointBelow(SceneVector<float>::const_iterator above, float distance) const {
  const auto sample = static_cast<float>(above - lengths_.begin() - 1);
  const float from = *(above - 1);
  const float fraction = (distance - from) / (*above - from);
  return PointAtParameter((sample + fraction) / kSamplesPerSegment);
}

Vector3 SplineCurve::PointAtParameter(float parameter) const {
  const int last = static_cast<int>(points_.size()) - 1;
  const int segment = std::clamp(static_cast<int>(std::floor(parameter)), 0, last - 1);
  const float t = std::clamp(parameter - static_cast<float>(segment), 0.0f, 1.0f);
  const Vector3 p1 = points_[static_cast<std::size_t>(segment)];
  const Vector3 p2 = points_[static_cast<std::size_t>(segment) + 1];
  // The ends are mirrored, so the curve leaves the first point and reaches the last one
  // heading along their neighbours.
  const Vector3 p0 = segment > 0 ? points_[static_cast<std::size_t>(segment) - 1] : 2.0f * p1 - p2;
  const Vector3 p3 = segment + 2 <= last ? points_[static_cast<std::size_t>(segment) + 2] : 2.0f * p2 - p1;
  return CatmullRom(p0, p1, p2, p3, t);
}

}  // namespace nibblewick::engine
