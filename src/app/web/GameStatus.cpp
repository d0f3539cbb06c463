// GameStatus.cpp: reading the status off the engine and the game manager.
#include "app/web/GameStatus.h"

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/GameType.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerInput.h"
#include "ui/GameBtn.h"
#include "ui/GameplayScreen.h"
#include "ui/MyPopupButton.h"
#include "ui/SettingView.h"

namespace nibblewick::app {
namespace {

// The centre of a button while it shows; else null.
nlohmann::json ButtonCentre(engine::Engine& engine, const engine::Button* button, float pixelRatio) {
  // Accepts null so that callers can pass on the result of a lookup that found nothing.
  if (button == nullptr || !button->gameObject().ActiveInHierarchy()) return nullptr;
  const auto* graphic = button->gameObject().GetComponent<engine::Graphic>();
  if (graphic == nullptr) return nullptr;
  const engine::Vector2 centre = engine.Pointers().ScreenCenterOf(*graphic);
  // Scales screen coordinates down by the page's pixel ratio: a centre at x 600 with ratio 2 is
  // reported as 300.
  return {{"x", centre.x / pixelRatio}, {"y", centre.y / pixelRatio}};
}

// The centre of the button the tutorial points at, while the tutorial shows; else null.
nlohmann::json TutorialButton(engine::Engine& engine, float pixelRatio) {
  const auto* screen = engine.FindObjectOfType<GameplayScreen>();
  // The order matters: each pointer is tested before the next test or the return below follows it.
  if (screen == nullptr || screen->tutorialObject.Get() == nullptr || !screen->tutorialObject->ActiveInHierarchy() ||
      screen->numberBtn.Get() == nullptr) {
    return nullptr;
  }
  return ButtonCentre(engine, screen->numberBtn->button.Get(), pixelRatio);
}

// The settings button, the panel's save code buttons and a shown popup's button, each null while
// it does not show.
nlohmann::json SettingsButtons(engine::Engine& engine, float pixelRatio) {
  const auto* screen = engine.FindObjectOfType<GameplayScreen>();
  const auto* view = engine.FindObjectOfType<SettingView>();
  nlohmann::json popup = nullptr;  // the popups' hidden button templates are found too
  for (const auto* button : engine.FindObjectsOfType<MyPopupUtility::MyPopupButton>()) {
    // The first popup button that shows wins. A hidden one yields null, so the search goes on to
    // the next.
    if (popup.is_null()) popup = ButtonCentre(engine, button->button.Get(), pixelRatio);
  }
  // Each key is present even when the screen or the panel was not found; its value is then null.
  return {
      {"settings", ButtonCentre(engine, screen != nullptr ? screen->settingBtn.Get() : nullptr, pixelRatio)},
      {"copySaveCode", ButtonCentre(engine, view != nullptr ? view->copyCodeBtn.Get() : nullptr, pixelRatio)},
      {"pasteSaveCode", ButtonCentre(engine, view != nullptr ? view->pasteCodeBtn.Get() : nullptr, pixelRatio)},
      {"popup", popup},
  };
}

}  // namespace

bool IsLevelInPlay() {
  const GameManager* manager = GameManager::Instance();
  // Tested left to right, so the manager is only asked once it is known to exist. A level that is
  // still loading does not count as in play.
  return manager != nullptr && manager->gameLogic() != nullptr && !manager->IsLoading();
}

std::string GameStatusJson(engine::Engine& engine, const PageState& page) {
  // Starts the level fields and the zoom as null and fills them in below, so a reader finds the
  // same keys in every status, in play or not. A firstPlayableMs of 0 or less is reported as null;
  // both branches are wrapped in json because the conditional needs one common type.
  nlohmann::json status = {
      {"frame", engine.Time().frameCount},
      {"paused", engine.IsApplicationPaused()},
      {"contextLost", page.contextLost},
      {"pixelRatio", page.pixelRatio},
      {"installId", page.installId},
      {"firstPlayableMs", page.firstPlayableMs > 0 ? nlohmann::json(page.firstPlayableMs) : nlohmann::json(nullptr)},
      {"level", nullptr},
      {"game", nullptr},
      {"coins", nullptr},
      {"coinsText", nullptr},
      {"zoom", nullptr},
      {"tutorialButton", TutorialButton(engine, page.pixelRatio)},
      {"settingsButtons", SettingsButtons(engine, page.pixelRatio)},
  };
  if (const engine::Camera* camera = engine::Camera::Main(engine)) status["zoom"] = camera->FieldOfView();
  if (IsLevelInPlay()) {
    // Not null here, since IsLevelInPlay has just tested the same instance. The game info and the
    // coin total can still be missing, so each is tested by itself and leaves its fields null.
    GameManager* manager = GameManager::Instance();
    status["level"] = manager->levelNum().Value();
    if (const GameInfo* info = manager->currentGameInfo()) status["game"] = GameTypeName(info->gameType);
    if (const auto* coins = manager->totalGameCoin()) {
      // Read once, so that the number and the text describe the same amount.
      const MyCurrency::IdleCurrency value = coins->GetValue();
      status["coins"] = value.RealValue();
      status["coinsText"] = value.ToStringInCurrency();
    }
  }
  return status.dump();
}

}  // namespace nibblewick::app
