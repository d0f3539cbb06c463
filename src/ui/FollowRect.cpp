// FollowRect.cpp
#include "ui/FollowRect.h"

#include "engine/scene/GameObject.h"

namespace nibblewick {

// Shifts the follower by the gap between the two rects' canvas centres, divided by the parent's
// scale: a gap of 30 at scale 1.5 moves the anchored position by 20.
void FollowRect::Follow() {
  const engine::RectTransform* target = followed.Get();
  auto* self = dynamic_cast<engine::RectTransform*>(&transform());
  const auto* parent = self != nullptr ? dynamic_cast<const engine::RectTransform*>(self->Parent()) : nullptr;
  if (target == nullptr || parent == nullptr) return;
  const engine::Vector2 offset = target->CanvasRect().Center() - self->CanvasRect().Center();
  self->SetAnchoredPosition(self->AnchoredPosition() + offset * (1.0f / parent->CanvasScale()));
}

}  // namespace nibblewick
