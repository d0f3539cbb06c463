// UIHandler.cpp: binding of the running game's tracks, the purchase relays to the manager, and
// the manager's view calls handed to the screens.
#include "ui/UIHandler.h"

#include "core/GameManager.h"
#include "ui/GameplayScreen.h"
#include "ui/LoadingScreen.h"
#include "ui/PopupExtensions.h"
#include "ui/SettingView.h"

namespace nibblewick {
namespace {

// Stands between the game flow and the screens, passing calls both ways. Purchases go from the
// gameplay screen through RelayToManager to the current GameManager, and are dropped when there is
// none. In the other direction the manager's view calls are handed to the loading or gameplay
// screen, mostly without a null check, so those screens must be assigned before the game flow
// starts. SetData keeps the running game's data alive and points the four tracks into it.
template <class Relay>
void RelayToManager(Relay relay) {
  if (GameManager* manager = GameManager::Instance()) (manager->*relay)();
}

}  // namespace

// The bound data is consulted only when there is no manager; a null total from an existing manager
// is returned as it is.
IdleCurrencyDatabaseProperty* UIHandler::totalGameCoin() const {
  if (GameManager* manager = GameManager::Instance()) return manager->totalGameCoin();
  return gameData_ ? gameData_->totalGameCoin.get() : nullptr;
}

void UIHandler::SetData(const GameInfo& gameInfo) {
  // Replacing the shared pointer may free the previous game's data, so the track pointers have to
  // be set again or cleared within this same call.
  gameData_ = gameInfo.gameDataWrapper;
  if (!gameData_) {
    // Record without game data: clearing all four keeps them from pointing into data just let go.
    speedData_ = numberData_ = hungerData_ = manData_ = nullptr;
    return;
  }
  speedData_ = &gameData_->speedData;
  numberData_ = &gameData_->numberData;
  hungerData_ = &gameData_->hungerData;
  // The man track is stored under a different name in the game data, additionGameData.
  manData_ = &gameData_->additionGameData;
}

void UIHandler::OnSpeedBtnClicked() { RelayToManager(&GameManager::OnSpeedBtnClicked); }
void UIHandler::OnHungerBtnClicked() { RelayToManager(&GameManager::OnHungerBtnClicked); }
void UIHandler::OnNumberBtnClicked() { RelayToManager(&GameManager::OnNumberBtnClicked); }
void UIHandler::OnManBtnClicked() { RelayToManager(&GameManager::OnManBtnClicked); }

void UIHandler::ShowLoading() { loadingScreen->Display(); }

void UIHandler::UpdateLoadingProgress(float progress, bool force) { loadingScreen->UpdateProgress(progress, force); }

void UIHandler::HideLoading() { loadingScreen->Hide(); }

void UIHandler::ShowGameplayScreen() { gameplayScreen->Display(); }

void UIHandler::ShowGameplayPanel() {
  // The play panel and the level-completed panel are switched together, so that only one of the
  // two is active.
  gameplayScreen->gameplatScreen->SetActive(true);
  gameplayScreen->levelCompletedScreen->SetActive(false);
}

void UIHandler::StartGame(const GameInfo& info) { gameplayScreen->StartGame(info); }

void UIHandler::ShowLevelNumber(int levelNumber) { gameplayScreen->UpdateLevelText(levelNumber); }

void UIHandler::ShowInsectCount(int insects) { gameplayScreen->UpdateNumberOfInsectText(insects); }

void UIHandler::ShowProgress(float progress) {
  if (auto* screen = gameplayScreen.Get()) screen->OnProgressUpdate(progress);
}

GameplayScreen* UIHandler::GameplayScreenOf(const GameManager& manager) {
  // The cast gives null both when the manager has no view and when its view is some other
  // GameView, so one test covers both cases.
  const auto* screens = dynamic_cast<const UIHandler*>(manager.UIHandler.Get());
  return screens != nullptr ? screens->gameplayScreen.Get() : nullptr;
}

void UIHandler::ShowCoins(const MyCurrency::IdleCurrency& coins) {
  gameplayScreen->OnCoinUpdate(coins);
  gameplayScreen->UpdateUI();
}

void UIHandler::NoteCoinsNotEarned(const MyCurrency::IdleCurrency& coins) {
  // The summary is optional as well as the screen; if either is missing, the amount is simply not
  // noted.
  if (auto* screen = gameplayScreen.Get(); screen != nullptr && screen->levelSummary) {
    screen->levelSummary->LeaveOutOfEarnings(coins);
  }
}

void UIHandler::HighlightCashIcon() { gameplayScreen->HighLightCashIcon(); }

// One key for every such notice: a second one cannot stack on a first left open.
void UIHandler::ShowOfflineEarnings(const MyCurrency::IdleCurrency& amount) {
  PopupExtensions::DisplayAutoDestroyPopup(PopupExtensions::kGeneralTemplate, "offline_earnings",
                                           "While you were away: +" + amount.ToStringInCurrency());
}

void UIHandler::ShowLevelComplete(const GameInfo& info) { gameplayScreen->OnGameFinished(info); }

// Hands out the button's own click event, not a copy: listeners added to it sit on the button
// itself, and the reference is good only while that button exists.
engine::Event<>& UIHandler::NextLevelRequested() { return gameplayScreen->nextLevelBtn->onClick; }

engine::Vector2 UIHandler::CanvasPosition(const engine::Camera& camera, engine::Vector3 worldPosition) const {
  return GameManager::WorldToCanvasPosition(*canvasRT, camera, worldPosition);
}

// This is a local position, relative to the target's parent and not to the world.
engine::Vector3 UIHandler::CoinFlightTarget() const { return gameplayScreen->coinAnimationTarget->LocalPosition(); }

void UIHandler::Start() {
  const engine::Ref<UIHandler> self(this);
  // Gives each assigned screen a Ref back to this handler, through which it can reach the tracks
  // and the purchase calls.
  if (auto* screen = gameplayScreen.Get()) screen->uIHandler = self;
  if (auto* screen = loadingScreen.Get()) screen->uIHandler = self;
  if (auto* screen = settingView.Get()) screen->uIHandler = self;
}

}  // namespace nibblewick
