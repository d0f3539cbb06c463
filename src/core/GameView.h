// GameView.h: the screens as the game flow sees them: the loading overlay, the gameplay panel
// with its texts and cash icon, the level-complete panel with its next-level button, and where a
// flying coin starts and lands. The GameManager calls nothing else of the screens; the UI layer
// implements it, and tests of the flow put a recording fake in its place. A component of the
// game scene that survives mini-game loads.
#pragma once

#include "core/GameInfo.h"
#include "currency/IdleCurrency.h"
#include "engine/flow/Event.h"
#include "engine/numbers/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace nibblewick {

class GameView : public engine::Component {
 public:
  // [Loading overlay] shown at the start of every load, hidden once the level is playable.
  virtual void ShowLoading() = 0;
  // progress: 0 to 1. With force the bar jumps there; otherwise it eases towards it.
  virtual void UpdateLoadingProgress(float progress, bool force) = 0;
  virtual void HideLoading() = 0;

  // [Gameplay] the gameplay screen itself, shown again when the player leaves the level-complete panel.
  virtual void ShowGameplayScreen() = 0;
  // The in-game panel on, the level-complete panel off.
  virtual void ShowGameplayPanel() = 0;
  // Step one of binding a loaded game: the screens take the record's upgrade tracks.
  virtual void SetGameData(const GameInfo& info) = 0;
  // Step two, a frame later: the game's buttons and pictures, the tutorial on a fresh game.
  virtual void StartGame(const GameInfo& info) = 0;
  virtual void ShowLevelNumber(int levelNumber) = 0;
  virtual void ShowInsectCount(int insects) = 0;
  // progress: the level's, 0 to 1.
  virtual void ShowProgress(float progress) = 0;
  // Called with the running game's coin total whenever it changes.
  virtual void ShowCoins(const MyCurrency::IdleCurrency& coins) = 0;
  // Called for every credited reward.
  virtual void HighlightCashIcon() = 0;
  // Called just before coins that were not earned in play (a developer's grant) are added to
  // the total, so nothing counts them as earnings.
  virtual void NoteCoinsNotEarned(const MyCurrency::IdleCurrency& /*coins*/) {}
  // Tells the player what the time away earned (already credited), until they close the notice.
  virtual void ShowOfflineEarnings(const MyCurrency::IdleCurrency& amount) = 0;

  // [Level complete] swaps the in-game panel for the level-complete panel of the game just won.
  virtual void ShowLevelComplete(const GameInfo& info) = 0;
  // Raised when the player asks for the next level.
  virtual engine::Event<>& NextLevelRequested() = 0;

  // [Flying coin] canvas position (canvas units) of a world position seen by camera.
  virtual engine::Vector2 CanvasPosition(const engine::Camera& camera, engine::Vector3 worldPosition) const = 0;
  // Local position, in the flying coins' layer, that a flying coin travels to.
  virtual engine::Vector3 CoinFlightTarget() const = 0;

 protected:
  GameView() = default;
  GameView(const GameView&) = default;
};

}  // namespace nibblewick
