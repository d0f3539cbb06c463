// IconVariants.h: an icon drawn differently for each mini-game (its insect, the person of its
// extra track). Each variant is a child object of the icon; the gameplay screen shows the running
// game's variant at every load and hides the others. Games without a variant show none.
#pragma once

#include <utility>
#include <vector>

#include "core/GameType.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace nibblewick {

class IconVariants : public engine::PassiveComponent {
 public:
  IconVariants() = default;
  IconVariants(const IconVariants&) = default;

  std::vector<std::pair<GameType, engine::Ref<engine::GameObject>>> variants;

  void Show(GameType game);
};

}  // namespace nibblewick
