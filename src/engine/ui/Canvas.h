// Canvas.h: marks the root of a UI tree. The root's rectangle covers the whole screen: it is the
// reference size, widened or heightened to the screen's shape (never narrowed), so elements
// anchored to an edge sit at that edge of any screen and a centred column keeps its reference
// width. Higher sorting orders draw, and take pointers, on top.
#pragma once

#include <vector>

#include "engine/numbers/Math.h"
#include "engine/scene/Component.h"

namespace nibblewick::engine {

class Canvas : public PassiveComponent {
 public:
  Canvas() = default;
  Canvas(const Canvas&) = default;
  Vector2 ReferenceSize() const { return referenceSize_; }
  void SetReferenceSize(Vector2 size) { referenceSize_ = size; }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // The root's rectangle, in canvas units, on a screen of the given pixel size.
  Vector2 SizeOn(Vector2 screenSize) const;
  // Screen pixels (from the top-left corner) to canvas units (from the lower-left) and back.
  Vector2 ScreenToCanvas(Vector2 screenPixel, Vector2 screenSize) const;
  Vector2 CanvasToScreen(Vector2 canvasPoint, Vector2 screenSize) const;

  // The engine's canvases into out (cleared first, its storage reused), lowest sorting order
  // first; equal orders keep their enable order.
  static void ListInDrawOrder(const Engine& engine, std::vector<const Canvas*>& out);

 protected:
  // Join and leave the engine's list of canvases.
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector2 referenceSize_{1080, 1920};  // canvas units; portrait phone layout
  int sortingOrder_ = 0;
  ListSlot listSlot_;
};

}  // namespace nibblewick::engine
