// ViewCover.h: what the UI hides of the world. A ViewCover marks a UI element that hides the
// world behind it at one screen edge (the HUD at the top, the upgrade tray at the bottom); the
// world's camera frames its scene in the band the covers and the safe-area insets leave free.
// The element's own rectangle, as laid out on its canvas, is what covers.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace nibblewick {

class ViewCover : public engine::PassiveComponent {
 public:
  ViewCover() = default;
  ViewCover(const ViewCover&) = default;

  enum class Edge { Top, Bottom };
  Edge edge = Edge::Top;

  // Height on the screen (viewport units: 0 at the bottom edge, 1 at the top) of the cover's
  // inner side: the lower side of a top cover, the upper side of a bottom one. Empty when the
  // element is not a rectangle on a canvas.
  std::optional<float> InnerEdge() const;
};

// The part of the screen's height left to the world, in viewport units.
struct ViewBand {
  float bottom = 0;
  float top = 1;
  float Height() const { return top - bottom; }
  float Centre() const { return (top + bottom) / 2; }
};

// Below every top cover and above every bottom one, inside the safe-area insets; hidden covers
// count too, so the world does not jump when the HUD hides for a moment. When that leaves less
// than kSmallestViewBand of the screen (insets or covers taller than it), the whole screen.
inline constexpr float kSmallestViewBand = 0.2f;
ViewBand FreeViewBand(const engine::Screen& screen, const std::vector<engine::Ref<ViewCover>>& covers);

}  // namespace nibblewick
