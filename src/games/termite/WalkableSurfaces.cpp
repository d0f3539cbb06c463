// WalkableSurfaces.cpp: footing and routes over the walkable boxes.
#include "games/termite/WalkableSurfaces.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace nibblewick {
namespace {

using engine::Vector3;

constexpr float kUnreached = std::numeric_limits<float>::infinity();
constexpr float kReach = WalkableSurfaces::kReach;

Vector3 ToLocal(const WalkBox& b, Vector3 world) { return b.rotation.Inverse() * (world - b.centre); }

bool Contains(const WalkBox& b, Vector3 world, float grownBy) {
  const Vector3 local = ToLocal(b, world);
  return std::abs(local.x) <= b.halfExtents.x + grownBy && std::abs(local.y) <= b.halfExtents.y + grownBy &&
         std::abs(local.z) <= b.halfExtents.z + grownBy;
}

Vector3 NearestPoint(const WalkBox& b, Vector3 world) {
  const Vector3 local = ToLocal(b, world);
  const Vector3 h = b.halfExtents;
  return b.centre + b.rotation * Vector3{std::clamp(local.x, -h.x, h.x), std::clamp(local.y, -h.y, h.y),
                                         std::clamp(local.z, -h.z, h.z)};
}

// Pieces stand square until they drop; a dropped one lies at any angle.
bool IsSquare(const WalkBox& b) { return std::abs(b.rotation.w) > 0.9999f; }

struct Span {
  Vector3 min, max;
};

Span SquareSpan(const WalkBox& b, float grownBy) {
  const Vector3 h = b.halfExtents + Vector3{grownBy, grownBy, grownBy};
  return {b.centre - h, b.centre + h};
}

std::optional<Span> Overlap(const Span& a, const Span& b) {
  const Span o{{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y), std::max(a.min.z, b.min.z)},
               {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y), std::min(a.max.z, b.max.z)}};
  if (o.min.x > o.max.x || o.min.y > o.max.y || o.min.z > o.max.z) return std::nullopt;
  return o;
}

Vector3 ClampInto(Vector3 p, const Span& s) {
  return {std::clamp(p.x, s.min.x, s.max.x), std::clamp(p.y, s.min.y, s.max.y), std::clamp(p.z, s.min.z, s.max.z)};
}

// Two square boxes meet where their reaches overlap: on `onto` itself where it is within reach
// of `from`, else in the gap between them. The step is taken as near to `near` as that allows.
std::optional<Vector3> SquareCrossing(const WalkBox& from, const WalkBox& onto, Vector3 near) {
  auto span = Overlap(SquareSpan(from, kReach), SquareSpan(onto, 0));
  if (!span) span = Overlap(SquareSpan(from, kReach), SquareSpan(onto, kReach));
  if (!span) return std::nullopt;
  return ClampInto(near, *span);
}

// A box at an angle meets another where they come closest, found by projecting back and forth
// between them from `near` (which settles on a closest pair of two convex shapes): on `onto`
// when that is within reach of `from`, else halfway across the gap.
std::optional<Vector3> ClosestCrossing(const WalkBox& from, const WalkBox& onto, Vector3 near) {
  constexpr int kProjections = 8;
  Vector3 p = NearestPoint(from, near);
  Vector3 q = NearestPoint(onto, p);
  for (int i = 1; i < kProjections; ++i) {
    p = NearestPoint(from, q);
    q = NearestPoint(onto, p);
  }
  const float gap = Vector3::Distance(p, q);
  if (gap > 2 * kReach) return std::nullopt;
  return gap <= kReach ? q : (p + q) / 2;
}

std::optional<Vector3> Crossing(const WalkBox& from, const WalkBox& onto, Vector3 near) {
  return IsSquare(from) && IsSquare(onto) ? SquareCrossing(from, onto, near) : ClosestCrossing(from, onto, near);
}

}  // namespace

bool WalkableSurfaces::Supports(Vector3 p) const {
  return boxes_.empty() ||
         std::any_of(boxes_.begin(), boxes_.end(), [p](const WalkBox& b) { return Contains(b, p, kReach); });
}

bool WalkableSurfaces::HasSurfaceUnder(Vector3 p) const {
  return std::any_of(boxes_.begin(), boxes_.end(), [p](const WalkBox& b) {
    const Vector3 under = NearestPoint(b, p);
    return under.y < p.y && Contains(b, {p.x, under.y, p.z}, kReach);
  });
}

Vector3 WalkableSurfaces::Dropped(Vector3 p, float distance) const {
  if (!HasSurfaceUnder(p)) return p;
  // In steps shorter than the reach, so no surface is passed through.
  for (float fallen = 0; fallen < distance && !Supports(p);) {
    const float step = std::min(kReach, distance - fallen);
    p.y -= step;
    fallen += step;
  }
  return p;
}

// Shortest paths over the boxes, each box entered at the point nearest to where the way into
// it came from: exact enough for a handful of boxes, and every stretch lies on one box.
bool WalkableSurfaces::Route(Vector3 from, Vector3 goal, std::vector<Vector3>& corners) const {
  const std::size_t n = boxes_.size();
  search_.assign(n, Node{kUnreached, from, n, false});
  for (std::size_t i = 0; i < n; ++i) {
    if (Contains(boxes_[i], from, kReach)) search_[i].cost = 0;
  }
  float best = kUnreached;
  std::size_t last = n;
  for (;;) {
    std::size_t i = n;
    for (std::size_t k = 0; k < n; ++k) {
      if (!search_[k].settled && search_[k].cost < best && (i == n || search_[k].cost < search_[i].cost)) i = k;
    }
    if (i == n) break;
    Node& at = search_[i];
    at.settled = true;
    if (Contains(boxes_[i], goal, kReach) && at.cost + Vector3::Distance(at.entry, goal) < best) {
      best = at.cost + Vector3::Distance(at.entry, goal);
      last = i;
    }
    for (std::size_t j = 0; j < n; ++j) {
      const auto step = search_[j].settled ? std::nullopt : Crossing(boxes_[i], boxes_[j], at.entry);
      if (!step) continue;
      const float through = at.cost + Vector3::Distance(at.entry, *step);
      if (through < search_[j].cost) search_[j] = Node{through, *step, i, false};
    }
  }
  corners.clear();
  if (last == n) return false;
  for (std::size_t i = last; search_[i].previous != n; i = search_[i].previous) corners.push_back(search_[i].entry);
  std::reverse(corners.begin(), corners.end());
  return true;
}

}  // namespace nibblewick
