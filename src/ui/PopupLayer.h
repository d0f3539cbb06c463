// PopupLayer.h: the canvas layer that holds the live popups. While it exists it is the
// PopupManager's popup parent and its templates are registered. A component
// of the game scene's canvas, which survives mini-game loads.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/MyPopUP.h"

namespace nibblewick {

class PopupLayer : public engine::Component {
 public:
  PopupLayer() = default;
  PopupLayer(const PopupLayer&) = default;

  // Template key and template; templates sit outside this layer, inactive.
  std::vector<std::pair<std::string, engine::Ref<MyPopupUtility::MyPopUP>>> templates;

 protected:
  // Makes this layer the manager's popup parent, in place of any earlier one, and registers
  // the templates. Once the layer is destroyed the manager reports itself uninitialised.
  void Awake() override;
};

}  // namespace nibblewick
