// GameplayBaseButton.h: one upgrade button of the gameplay screen and the track behind it.
#pragma once

#include "core/BaseButtonForGame.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace nibblewick {

class StateChangeEffectComponant;

class GameplayBaseButton : public engine::Component {
 public:
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Text> titleText;               // set for the extra button only
  engine::Ref<engine::Text> subtitleText;            // level or value line
  engine::Ref<engine::Text> costText;                // price line
  engine::Ref<engine::GameObject> costIcon;          // coin beside the price, hidden when there is none; optional
  engine::Ref<engine::RectTransform> upgradeSignRT;  // optional
  engine::Ref<StateChangeEffectComponant> stateChangeEffectComponant;  // "enable" / "disable" looks
  BaseButtonForGame* getCostListner = nullptr;  // the track behind the button (owned by game data)
};

}  // namespace nibblewick
