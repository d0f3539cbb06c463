// FollowRect.h: keeps a UI element centred on another element of a different branch of the
// canvas, whose place depends on the screen's shape (the flying coins' target on the cash
// icon). A component of the follower; moves it after every frame's updates.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace nibblewick {

class FollowRect : public engine::Component {
 public:
  FollowRect() = default;
  FollowRect(const FollowRect&) = default;

  engine::Ref<engine::RectTransform> followed;

  // Moves the follower's centre onto the followed element's centre now.
  void Follow();

 protected:
  void Start() override { Follow(); }
  void LateUpdate() override { Follow(); }
};

}  // namespace nibblewick
