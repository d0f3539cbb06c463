// LayoutGroup.h: lines up the active children of a UI element along one axis, centred, with a
// gap between them. The layout is computed when the group is enabled and after the frame's
// updates whenever the number of active children changed; code that resizes children re-enables
// the group (disable, then enable) to have them placed again.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace nibblewick::engine {

class LayoutGroup : public Component {
 public:
  enum class Axis : std::uint8_t { Horizontal = 0, Vertical = 1 };  // Vertical: first child on top

  LayoutGroup() = default;
  LayoutGroup(const LayoutGroup&) = default;
  Axis GetAxis() const { return axis_; }
  void SetAxis(Axis axis) { axis_ = axis; }
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing) { spacing_ = spacing; }

  // Places the active children now: centred on the group's pivot, each at its own size.
  void Arrange();

 protected:
  void OnEnable() override { Arrange(); }
  void LateUpdate() override;

 private:
  Axis axis_ = Axis::Horizontal;
  float spacing_ = 20;      // local units between neighbouring children
  int arrangedCount_ = -1;  // active children at the last Arrange
};

}  // namespace nibblewick::engine
