// CakePartView.h: one piece of the cake: how long flies have eaten it, whether it is gone, and
// where it sits on the cake. Decorative circles are pieces that are never eaten. A component
// of the cake's tree in the flies scene.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace nibblewick {

class CakePartView : public engine::Component {
 public:
  enum class PartType : int { None = 0, circle = 1, Star = 2, Cake = 3 };
  enum class CakeLayer : int { White = 0, Pink = 1, Orange = 2 };
  enum class CakeStack : int { Top = 0, Middle = 1, Bottom = 2 };

  CakePartView() = default;
  CakePartView(const CakePartView&) = default;

  int id = 0;                // index among all pieces, set by the cake's SetIds
  float time = 0;            // seconds of eating accumulated
  bool isCompleted = false;  // eaten and hidden
  // Authored.
  PartType partType = PartType::Cake;
  CakeLayer cakeLayer = CakeLayer::White;
  CakeStack cakeStack = CakeStack::Top;

  bool IsEdible() const { return partType != PartType::circle; }
};

}  // namespace nibblewick
