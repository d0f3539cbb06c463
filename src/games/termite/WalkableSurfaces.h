// WalkableSurfaces.h: where a termite can put its feet: the floor and the standing pieces of
// the chair, as world boxes, and routes over them. A termite walks in straight lines, so
// a straight line from the floor to a piece of the seat went through the air; a route leads
// along boxes that touch (the floor, a leg, the seat, a post) so every stretch of it lies on
// one of them. Refilled by the TermiteGameLogic on every frame after a change, since eaten pieces
// go and loose ones fall (it reads again only the pieces that changed); the boxes are sorted into a grid on the first
// question after a change, so that a question looks only at the boxes near it, however many the level has.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/numbers/Math.h"
#include "games/termite/BoxGrid.h"

namespace nibblewick {

// A box in the world, metres: where it is, how it is turned, half its edge lengths.
struct WalkBox {
  engine::Vector3 centre;
  engine::Quaternion rotation;
  engine::Vector3 halfExtents;
};

class WalkableSurfaces {
 public:
  // Metres a termite reaches beyond a surface: it stands on a box while it is this close to it,
  // and steps across a gap of up to twice this between two boxes.
  static constexpr float kReach = 0.035f;

  void Clear();
  void Add(WalkBox box);
  bool Empty() const { return boxes_.empty(); }
  const std::vector<WalkBox>& Boxes() const { return boxes_; }  // in the order added

  // Within reach of a box; anywhere while there are no boxes.
  bool Supports(engine::Vector3 p) const;
  // A box lies straight below p, so a termite dropping from p lands somewhere.
  bool HasSurfaceUnder(engine::Vector3 p) const;
  // p dropped straight down by up to `distance`, stopping where it first stands; p itself when
  // no box is under it.
  engine::Vector3 Dropped(engine::Vector3 p, float distance) const;
  // Fills corners with the shortest route found from `from` to `goal` over touching boxes,
  // `goal` not included (none when one box holds both); false, corners empty, when `from` or
  // `goal` lies on no box or no chain of boxes joins them. The caller's vector and the search's
  // own are reused, so planning allocates nothing once they have grown.
  bool Route(engine::Vector3 from, engine::Vector3 goal, std::vector<engine::Vector3>& corners) const;

 private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  struct Node {
    float cost = 0;                // metres walked from `from` to entry
    engine::Vector3 entry;         // where the route steps onto this box
    std::size_t previous = kNone;  // the box it comes from; kNone for a starting box
    bool settled = false;
    std::uint32_t search = 0;  // the search that wrote this node; older ones count as unreached
  };
  struct Open {
    float estimate;  // metres: cost so far plus the straight line on to the goal
    float cost;      // the node's cost when this entry was made; a lower one since makes it stale
    std::size_t box;
  };

  const BoxGrid& Grid() const;
  bool OnAnyBox(engine::Vector3 p) const;
  // The route search, looking only at boxes that a route no longer than `bound` metres can
  // touch; false when there is no such route.
  bool Search(engine::Vector3 from, engine::Vector3 goal, float bound, std::vector<engine::Vector3>& corners) const;
  Node& Reached(std::size_t box, engine::Vector3 from) const;
  // False when no box under `from` is joined to a box under `goal` by a chain of boxes within
  // stepping distance of each other, so that no search can find a route.
  bool MayJoin(engine::Vector3 from, engine::Vector3 goal) const;
  std::size_t Group(std::size_t box) const;  // the chain's representative box

  std::vector<WalkBox> boxes_;
  std::vector<WorldBounds> bounds_;  // per box, its world bounds grown by kReach
  mutable BoxGrid grid_;
  mutable bool gridStale_ = true;                 // boxes were added or cleared since the grid was built
  mutable std::vector<std::size_t> groups_;       // per box, a box of its chain (a union-find forest)
  mutable bool groupsStale_ = true;               // grouped before the last change of the boxes
  mutable std::vector<std::size_t> startGroups_;  // scratch of MayJoin
  mutable std::vector<Node> search_;              // scratch of Route, one node per box
  mutable std::vector<Open> open_;                // scratch of Route, a heap, least estimate first
  mutable std::uint32_t searchCount_ = 0;
};

}  // namespace nibblewick
