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

// The world bounds of a box at any angle.
WorldBounds GrownBounds(const WalkBox& b, float grownBy) {
  const Vector3 ax = b.rotation * Vector3{b.halfExtents.x, 0, 0};
  const Vector3 ay = b.rotation * Vector3{0, b.halfExtents.y, 0};
  const Vector3 az = b.rotation * Vector3{0, 0, b.halfExtents.z};
  const Vector3 h{std::abs(ax.x) + std::abs(ay.x) + std::abs(az.x) + grownBy,
                  std::abs(ax.y) + std::abs(ay.y) + std::abs(az.y) + grownBy,
                  std::abs(ax.z) + std::abs(ay.z) + std::abs(az.z) + grownBy};
  return {b.centre - h, b.centre + h};
}

WorldBounds Grown(const WorldBounds& b, float by) { return {b.min - Vector3{by, by, by}, b.max + Vector3{by, by, by}}; }

bool Meet(const WorldBounds& a, const WorldBounds& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y && a.min.z <= b.max.z &&
         b.min.z <= a.max.z;
}

WorldBounds Intersection(const WorldBounds& a, const WorldBounds& b) {
  return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y), std::max(a.min.z, b.min.z)},
          {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y), std::min(a.max.z, b.max.z)}};
}

WorldBounds SquareSpan(const WalkBox& b, float grownBy) {
  const Vector3 h = b.halfExtents + Vector3{grownBy, grownBy, grownBy};
  return {b.centre - h, b.centre + h};
}

Vector3 ClampInto(Vector3 p, const WorldBounds& s) {
  return {std::clamp(p.x, s.min.x, s.max.x), std::clamp(p.y, s.min.y, s.max.y), std::clamp(p.z, s.min.z, s.max.z)};
}

float DistanceTo(const WorldBounds& b, Vector3 p) { return Vector3::Distance(p, ClampInto(p, b)); }

// Two square boxes meet where their reaches overlap: on `onto` itself where it is within reach
// of `from`, else in the gap between them. The step is taken as near to `near` as that allows.
std::optional<Vector3> SquareCrossing(const WalkBox& from, const WalkBox& onto, Vector3 near) {
  const WorldBounds reach = SquareSpan(from, kReach);
  WorldBounds landing = SquareSpan(onto, 0);
  if (!Meet(reach, landing)) landing = SquareSpan(onto, kReach);
  if (!Meet(reach, landing)) return std::nullopt;
  return ClampInto(near, Intersection(reach, landing));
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

// Every point of a route from `from` to `goal` no longer than bound lies in the ellipsoid with
// those foci, and so within its half minor axis of the straight way between them.
WorldBounds WithinBound(Vector3 from, Vector3 goal, float bound) {
  const float straight = Vector3::Distance(from, goal);
  const float r = std::sqrt(std::max(0.0f, bound * bound - straight * straight)) / 2;
  const Vector3 grow{r, r, r};
  return {Vector3{std::min(from.x, goal.x), std::min(from.y, goal.y), std::min(from.z, goal.z)} - grow,
          Vector3{std::max(from.x, goal.x), std::max(from.y, goal.y), std::max(from.z, goal.z)} + grow};
}

// The first search looks only near the way across and then up or down (a termite climbs a leg
// to the seat); a route that winds further is found by the next, and the last looks everywhere.
constexpr float kFirstBoundFactor = 1.1f;
constexpr float kFirstBoundSlack = 0.1f;  // metres, for the steps between boxes of a short way
constexpr float kWiderBoundFactor = 2;    // of the first bound

float FirstBound(Vector3 from, Vector3 goal) {
  const float across = std::hypot(goal.x - from.x, goal.z - from.z);
  return (across + std::abs(goal.y - from.y)) * kFirstBoundFactor + kFirstBoundSlack;
}

bool Earlier(const auto& a, const auto& b) {
  return a.estimate > b.estimate || (a.estimate == b.estimate && a.box > b.box);
}

}  // namespace

void WalkableSurfaces::Clear() {
  boxes_.clear();
  bounds_.clear();
  gridStale_ = true;
}

void WalkableSurfaces::Add(WalkBox box) {
  boxes_.push_back(box);
  bounds_.push_back(GrownBounds(box, kReach));
  gridStale_ = true;
}

const BoxGrid& WalkableSurfaces::Grid() const {
  if (gridStale_) {
    grid_.Build(bounds_);
    search_.resize(boxes_.size());
    gridStale_ = false;
    groupsStale_ = true;
  }
  return grid_;
}

bool WalkableSurfaces::OnAnyBox(Vector3 p) const {
  bool on = false;
  Grid().ForEachNear({p, p}, [&](std::size_t i) { on = on || Contains(boxes_[i], p, kReach); });
  return on;
}

bool WalkableSurfaces::Supports(Vector3 p) const { return boxes_.empty() || OnAnyBox(p); }

bool WalkableSurfaces::HasSurfaceUnder(Vector3 p) const {
  bool anythingUnder = false;
  Grid().ForEachNear({p, p}, [&](std::size_t i) {
    const Vector3 under = NearestPoint(boxes_[i], p);
    anythingUnder = anythingUnder || (under.y < p.y && Contains(boxes_[i], {p.x, under.y, p.z}, kReach));
  });
  return anythingUnder;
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

bool WalkableSurfaces::Route(Vector3 from, Vector3 goal, std::vector<Vector3>& corners) const {
  corners.clear();
  if (!OnAnyBox(from) || !OnAnyBox(goal)) return false;
  if (!MayJoin(from, goal)) return false;
  const float first = FirstBound(from, goal);
  return Search(from, goal, first, corners) || Search(from, goal, first * kWiderBoundFactor, corners) ||
         Search(from, goal, kUnreached, corners);
}

std::size_t WalkableSurfaces::Group(std::size_t box) const {
  while (groups_[box] != box) box = groups_[box] = groups_[groups_[box]];
  return box;
}

// Grouped on the first route asked after a change of the boxes, so that a goal no chain leads to
// (a piece hanging in the air, one on a fallen-off island) costs no search at all.
bool WalkableSurfaces::MayJoin(Vector3 from, Vector3 goal) const {
  const BoxGrid& grid = Grid();
  if (groupsStale_) {
    groups_.resize(boxes_.size());
    for (std::size_t i = 0; i < groups_.size(); ++i) groups_[i] = i;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
      const WorldBounds touching = Grown(bounds_[i], kReach);
      grid.ForEachNear(touching, [&](std::size_t j) {
        if (Meet(bounds_[j], touching)) groups_[Group(i)] = Group(j);
      });
    }
    groupsStale_ = false;
  }
  startGroups_.clear();
  grid.ForEachNear({from, from}, [&](std::size_t i) {
    if (Contains(boxes_[i], from, kReach)) startGroups_.push_back(Group(i));
  });
  bool joined = false;
  grid.ForEachNear({goal, goal}, [&](std::size_t j) {
    joined = joined || (Contains(boxes_[j], goal, kReach) &&
                        std::find(startGroups_.begin(), startGroups_.end(), Group(j)) != startGroups_.end());
  });
  return joined;
}

WalkableSurfaces::Node& WalkableSurfaces::Reached(std::size_t box, Vector3 from) const {
  Node& node = search_[box];
  if (node.search != searchCount_) node = Node{kUnreached, from, kNone, false, searchCount_};
  return node;
}

// Shortest paths over the boxes, each box entered at the point nearest to where the way into
// it came from: exact enough for a handful of boxes, and every stretch lies on one box. Boxes
// are taken in order of the least length a route through them can have (the way so far plus the
// straight line on), so the search stops once no box can beat the best route found, and only
// boxes near the way are ever looked at.
bool WalkableSurfaces::Search(Vector3 from, Vector3 goal, float bound, std::vector<Vector3>& corners) const {
  const BoxGrid& grid = Grid();
  if (++searchCount_ == 0) {
    for (Node& n : search_) n.search = 0;
    searchCount_ = 1;
  }
  open_.clear();
  auto open = [this, goal](std::size_t box, const Node& n) {
    open_.push_back({n.cost + Vector3::Distance(n.entry, goal), n.cost, box});
    std::push_heap(open_.begin(), open_.end(), [](const Open& a, const Open& b) { return Earlier(a, b); });
  };
  grid.ForEachNear({from, from}, [&](std::size_t i) {
    if (!Contains(boxes_[i], from, kReach)) return;
    Node& n = Reached(i, from);
    n.cost = 0;
    open(i, n);
  });
  const WorldBounds near = WithinBound(from, goal, bound);
  float best = kUnreached;
  std::size_t last = kNone;
  while (!open_.empty()) {
    std::pop_heap(open_.begin(), open_.end(), [](const Open& a, const Open& b) { return Earlier(a, b); });
    const Open top = open_.back();
    open_.pop_back();
    Node& at = search_[top.box];
    if (at.settled || top.cost != at.cost) continue;
    if (top.estimate >= best) break;
    at.settled = true;
    if (Contains(boxes_[top.box], goal, kReach)) best = top.estimate, last = top.box;
    const WorldBounds touching = Grown(bounds_[top.box], kReach);
    const WorldBounds region = bound < kUnreached ? Intersection(touching, near) : touching;
    grid.ForEachNear(region, [&](std::size_t j) {
      if (!Meet(bounds_[j], touching) || DistanceTo(bounds_[j], from) + DistanceTo(bounds_[j], goal) > bound) return;
      Node& to = Reached(j, from);
      if (to.settled) return;
      const auto step = Crossing(boxes_[top.box], boxes_[j], at.entry);
      if (!step) return;
      const float through = at.cost + Vector3::Distance(at.entry, *step);
      if (through >= to.cost) return;
      to = Node{through, *step, top.box, false, searchCount_};
      open(j, to);
    });
  }
  // Boxes left out may hold a shorter route than one longer than the bound.
  if (last == kNone || best > bound) return false;
  for (std::size_t i = last; i != kNone; i = search_[i].previous) {
    if (search_[i].previous != kNone) corners.push_back(search_[i].entry);
  }
  std::reverse(corners.begin(), corners.end());
  return true;
}

}  // namespace nibblewick
