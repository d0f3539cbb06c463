// Canvas.h: marks the root of a UI tree. The root's rectangle is the reference size in canvas
// units; the screen shows it scaled to fit. Higher sorting orders draw, and take pointers, on top.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace nibblewick::engine {

class Canvas : public PassiveComponent {
 public:
  Canvas() = default;
  Canvas(const Canvas&) = default;
  Vector2 ReferenceSize() const { return referenceSize_; }
  void SetReferenceSize(Vector2 size) { referenceSize_ = size; }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // Canvas units per screen pixel and back, for a screen of the given pixel size: the whole
  // reference rectangle fits the screen, centred.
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
