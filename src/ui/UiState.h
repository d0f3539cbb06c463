// UiState.h: one run's screens-side state: the sound and vibration switches as the feedback
// manager applies them, the vibration manager, and the popup registry. Forward declarations
// only, so that the game context holds it without linking the screens.
#pragma once

#include <map>
#include <string>

#include "engine/context/RunSlot.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace nibblewick {

class VibrationManager;

namespace MyPopupUtility {

class MyPopUP;

struct PopupRegistry {
  engine::Ref<engine::Transform> popupParent;                 // null until Init
  std::map<std::string, engine::Ref<MyPopUP>> _popupInstace;  // live popups by key
  std::map<std::string, engine::Ref<MyPopUP>> _template;      // templates by template key
};

}  // namespace MyPopupUtility

struct UiState {
  bool soundOn = false;
  bool haptic = false;
  engine::Ref<VibrationManager> vibration;  // the first one awoken; weak
  MyPopupUtility::PopupRegistry popups;
};

using CurrentUi = engine::RunSlot<UiState>;

}  // namespace nibblewick
