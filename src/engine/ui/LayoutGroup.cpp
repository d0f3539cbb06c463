// LayoutGroup.cpp
#include "engine/ui/LayoutGroup.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace nibblewick::engine {

namespace {

// Lines up children in a row or column and repeats this when the number of placeable ones changes.
// LateUpdate and Arrange both count through IsPlaced, so their counts stay comparable. A change of
// size, order, axis or spacing alone does not trigger a new layout from LateUpdate.
bool IsPlaced(const GameObject& child) {
  return child.ActiveSelf() && !child.IsDestroyed() &&
         dynamic_cast<const RectTransform*>(&child.transform()) != nullptr;
}

}  // namespace

void LayoutGroup::LateUpdate() {
  int placed = 0;
  for (int i = 0; i < gameObject().ChildCount(); ++i) placed += IsPlaced(gameObject().Child(i)) ? 1 : 0;
  if (placed != arrangedCount_) Arrange();
}

void LayoutGroup::Arrange() {
  std::vector<RectTransform*> items;
  for (int i = 0; i < gameObject().ChildCount(); ++i) {
    GameObject& child = gameObject().Child(i);
    if (IsPlaced(child)) items.push_back(static_cast<RectTransform*>(&child.transform()));
  }
  arrangedCount_ = static_cast<int>(items.size());
  const bool horizontal = axis_ == Axis::Horizontal;
  const auto length = [horizontal](const RectTransform& rt) {
    return horizontal ? rt.SizeDelta().x : rt.SizeDelta().y;
  };
  float total = 0;
  for (const RectTransform* rt : items) total += length(*rt);
  // The guard is needed because size() - 1 is unsigned and would wrap to a huge gap count for an
  // empty list.
  if (!items.empty()) total += spacing_ * static_cast<float>(items.size() - 1);
  // Horizontal runs left to right, vertical top to bottom; both centred on the pivot.
  float edge = -total / 2;
  // Lengths 100, 60 and 40 with spacing 20 total 240, so edge starts at -120 and the centres fall
  // at -70, 30 and 100.
  for (RectTransform* rt : items) {
    const float centre = edge + length(*rt) / 2;
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    // y grows upwards, so the negated centre puts the first child on top.
    rt->SetAnchoredPosition(horizontal ? Vector2{centre, 0} : Vector2{0, -centre});
    edge += length(*rt) + spacing_;
  }
}

}  // namespace nibblewick::engine
