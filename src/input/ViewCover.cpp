// ViewCover.cpp: canvas rectangles to screen heights.
#include "input/ViewCover.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace nibblewick {

// Turns each cover's canvas rectangle into a viewport height and narrows the band between the
// safe-area insets by it; a cover without a rectangle or canvas is skipped.
std::optional<float> ViewCover::InnerEdge() const {
  const auto* rect = dynamic_cast<const engine::RectTransform*>(&transform());
  const auto* canvas = gameObject().GetComponentInParent<engine::Canvas>();
  if (rect == nullptr || canvas == nullptr) return std::nullopt;
  const engine::Rect area = rect->CanvasRect();
  const float canvasHeight = edge == Edge::Top ? area.y : area.y + area.height;
  const engine::Vector2 screen = engine().GetScreen().Size();
  // Screen points count y down from the top, viewport heights up from the bottom, hence the
  // subtraction.
  return 1 - canvas->CanvasToScreen({0, canvasHeight}, screen).y / screen.y;
}

ViewBand FreeViewBand(const engine::Screen& screen, const std::vector<engine::Ref<ViewCover>>& covers) {
  const float height = screen.Size().y;
  if (height <= 0) return {};
  // On a height of 1000, insets of 50 below and 100 above give 0.05 to 0.9; negative insets count
  // as 0.
  ViewBand band{std::max(screen.safeInsets.bottom, 0.0f) / height, 1 - std::max(screen.safeInsets.top, 0.0f) / height};
  for (const engine::Ref<ViewCover>& ref : covers) {
    const ViewCover* cover = ref.Get();
    const std::optional<float> edge = cover != nullptr ? cover->InnerEdge() : std::nullopt;
    if (!edge) continue;
    if (cover->edge == ViewCover::Edge::Top) {
      band.top = std::min(band.top, *edge);
    } else {
      band.bottom = std::max(band.bottom, *edge);
    }
  }
  // Covers that overlap make the height negative, which fails this test too.
  return band.Height() >= kSmallestViewBand ? band : ViewBand{};
}

}  // namespace nibblewick
