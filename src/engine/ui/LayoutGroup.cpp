// LayoutGroup.cpp
#include "engine/ui/LayoutGroup.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace nibblewick::engine {

void LayoutGroup::Arrange() {
  std::vector<RectTransform*> items;
  for (int i = 0; i < gameObject().ChildCount(); ++i) {
    GameObject& child = gameObject().Child(i);
    auto* rt = dynamic_cast<RectTransform*>(&child.transform());
    if (child.ActiveSelf() && !child.IsDestroyed() && rt != nullptr) items.push_back(rt);
  }
  const bool horizontal = axis_ == Axis::Horizontal;
  const auto length = [horizontal](const RectTransform& rt) {
    return horizontal ? rt.SizeDelta().x : rt.SizeDelta().y;
  };
  float total = 0;
  for (const RectTransform* rt : items) total += length(*rt);
  if (!items.empty()) total += spacing_ * static_cast<float>(items.size() - 1);
  // Horizontal runs left to right, vertical top to bottom; both centred on the pivot.
  float edge = -total / 2;
  for (RectTransform* rt : items) {
    const float centre = edge + length(*rt) / 2;
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition(horizontal ? Vector2{centre, 0} : Vector2{0, -centre});
    edge += length(*rt) + spacing_;
  }
}

}  // namespace nibblewick::engine
