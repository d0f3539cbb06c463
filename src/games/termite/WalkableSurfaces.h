// WalkableSurfaces.h: where a termite can put its feet: the floor and the standing pieces of
// the chair, as world boxes, and routes over them. A termite walks in straight lines, so
// a straight line from the floor to a piece of the seat went through the air; a route leads
// along boxes that touch (the floor, a leg, the seat, a post) so every stretch of it lies on
// one of them. Rebuilt by the TermiteGameLogic every frame, since eaten pieces go and loose
// ones fall.
#pragma once

#include <vector>

#include "engine/numbers/Math.h"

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

  void Clear() { boxes_.clear(); }
  void Add(WalkBox box) { boxes_.push_back(box); }
  bool Empty() const { return boxes_.empty(); }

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
  struct Node {
    float cost = 0;            // metres walked from `from` to entry
    engine::Vector3 entry;     // where the route steps onto this box
    std::size_t previous = 0;  // the box it comes from; the box count for a starting box
    bool settled = false;
  };
  std::vector<WalkBox> boxes_;
  mutable std::vector<Node> search_;  // scratch of Route, one node per box
};

}  // namespace nibblewick
