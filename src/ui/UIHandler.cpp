// UIHandler.cpp: binding of the running game's tracks and the purchase relays to the manager.
#include "ui/UIHandler.h"

#include "core/GameManager.h"
#include "ui/GameplayScreen.h"
#include "ui/LoadingScreen.h"
#include "ui/SettingView.h"

namespace nibblewick {
namespace {

template <class Relay>
void RelayToManager(Relay relay) {
  if (GameManager* manager = GameManager::Instance()) (manager->*relay)();
}

}  // namespace

IdleCurrencyDatabaseProperty* UIHandler::totalGameCoin() const {
  if (GameManager* manager = GameManager::Instance()) return manager->totalGameCoin();
  return gameData_ ? gameData_->totalGameCoin.get() : nullptr;
}

void UIHandler::SetData(const GameInfo& gameInfo) {
  gameData_ = gameInfo.gameDataWrapper;
  if (!gameData_) {
    speedData_ = numberData_ = hungerData_ = manData_ = nullptr;
    return;
  }
  speedData_ = &gameData_->speedData;
  numberData_ = &gameData_->numberData;
  hungerData_ = &gameData_->hungerData;
  manData_ = &gameData_->additionGameData;
}

void UIHandler::OnSpeedBtnClicked() { RelayToManager(&GameManager::OnSpeedBtnClicked); }
void UIHandler::OnHungerBtnClicked() { RelayToManager(&GameManager::OnHungerBtnClicked); }
void UIHandler::OnNumberBtnClicked() { RelayToManager(&GameManager::OnNumberBtnClicked); }
void UIHandler::OnManBtnClicked() { RelayToManager(&GameManager::OnManBtnClicked); }

void UIHandler::Start() {
  const engine::Ref<UIHandler> self(this);
  if (auto* screen = gameplayScreen.Get()) screen->uIHandler = self;
  if (auto* screen = loadingScreen.Get()) screen->uIHandler = self;
  if (auto* screen = settingView.Get()) screen->uIHandler = self;
}

}  // namespace nibblewick
