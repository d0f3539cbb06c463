// CakeGameLevelView.h: the cake of the flies scene: its edible pieces in hierarchy order and
// the id that names the level's saved record. A component on the cake's root object.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "games/flies/CakePartView.h"

namespace nibblewick {

class CakeGameLevelView : public engine::Component {
 public:
  CakeGameLevelView() = default;
  CakeGameLevelView(const CakeGameLevelView&) = default;

  std::vector<engine::Ref<CakePartView>> cakePartViews;  // the edible pieces after Init
  std::string levelId = "level_1";                       // authored

  // Collects every piece under the cake, inactive ones included, in hierarchy order, and
  // keeps the edible ones.
  void Init();
  // Authoring: numbers all pieces, decorative ones included, in the same order.
  void SetIds();
  // Authoring: the edible pieces of the white layer.
  std::vector<CakePartView*> GetAllAParts() const;
};

}  // namespace nibblewick
