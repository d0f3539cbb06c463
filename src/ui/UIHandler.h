// UIHandler.h: holder of the game scene's three screens and the UI canvas; keeps the running
// game's four tracks for the screens, forwards purchases to the GameManager, and is the
// manager's GameView: it turns the game flow's calls into the screens' own. A component of the
// game scene that survives mini-game loads.
#pragma once

#include <memory>

#include "core/BaseButtonForGame.h"
#include "core/GameInfo.h"
#include "core/GameView.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "persistence/IdleCurrencyDatabaseProperty.h"

namespace nibblewick {

class GameManager;
class GameplayScreen;
class LoadingScreen;
class SettingView;

class UIHandler : public GameView {
 public:
  // The gameplay screen behind a manager whose view is the game's own screens; null while it has
  // none (or when a test put another view in their place).
  static GameplayScreen* GameplayScreenOf(const GameManager& manager);

  engine::Ref<GameplayScreen> gameplayScreen;
  engine::Ref<LoadingScreen> loadingScreen;
  engine::Ref<SettingView> settingView;
  engine::Ref<engine::RectTransform> canvasRT;  // root of the canvas; places the flying coin

  // The running game's tracks (owned by its game data), set by SetData().
  BaseButtonForGame* speedData() const { return speedData_; }
  BaseButtonForGame* numberData() const { return numberData_; }
  BaseButtonForGame* manData() const { return manData_; }
  BaseButtonForGame* hungerData() const { return hungerData_; }
  // The manager's coin total of the running game; without a manager (a screen driven on its
  // own), the coin total of the data bound by SetData(). Null before the first binding.
  IdleCurrencyDatabaseProperty* totalGameCoin() const;

  // Takes the tracks of the record's game data.
  void SetData(const GameInfo& gameInfo);
  // Purchase forwarders to the GameManager, called by the gameplay screen after it charged the
  // price and advanced the track. Without a manager they do nothing.
  void OnSpeedBtnClicked();
  void OnHungerBtnClicked();
  void OnNumberBtnClicked();
  void OnManBtnClicked();

  // [SECTION] The GameView, over the loading overlay, the gameplay screen and the canvas.
  void ShowLoading() override;
  void UpdateLoadingProgress(float progress, bool force) override;
  void HideLoading() override;
  void ShowGameplayScreen() override;
  void ShowGameplayPanel() override;
  void SetGameData(const GameInfo& info) override { SetData(info); }
  void StartGame(const GameInfo& info) override;
  void ShowLevelNumber(int levelNumber) override;
  void ShowInsectCount(int insects) override;
  void ShowProgress(float progress) override;
  void ShowCoins(const MyCurrency::IdleCurrency& coins) override;
  void NoteCoinsNotEarned(const MyCurrency::IdleCurrency& coins) override;
  void HighlightCashIcon() override;
  // A notice "While you were away: +AMOUNT" with an Ok button.
  void ShowOfflineEarnings(const MyCurrency::IdleCurrency& amount) override;
  void ShowLevelComplete(const GameInfo& info) override;
  engine::Event<>& NextLevelRequested() override;
  engine::Vector2 CanvasPosition(const engine::Camera& camera, engine::Vector3 worldPosition) const override;
  engine::Vector3 CoinFlightTarget() const override;

 protected:
  // Hands itself to the three screens.
  void Start() override;

 private:
  BaseButtonForGame* speedData_ = nullptr;
  BaseButtonForGame* numberData_ = nullptr;
  BaseButtonForGame* manData_ = nullptr;
  BaseButtonForGame* hungerData_ = nullptr;
  // The bound game data; shared so that the track pointers above stay valid while bound.
  std::shared_ptr<GameDataWrapper> gameData_;
};

}  // namespace nibblewick
