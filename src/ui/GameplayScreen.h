// GameplayScreen.h: the in-game overlay: coin total, insect count, level and progress at the
// top, the upgrade buttons with the purchase flow at the bottom, the first-purchase tutorial,
// purchase and no-cash feedback, and the level-complete panel. Lives in the game scene for the
// whole run; StartGame() re-binds it at every mini-game load.
#pragma once

#include <string>
#include <vector>

#include "core/GameInfo.h"
#include "engine/flow/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/BaseScreenUI.h"
#include "ui/GameBtn.h"
#include "ui/IconVariants.h"
#include "ui/LevelCompleteSummary.h"

namespace nibblewick {

class BaseGameLogic;
class GameFeedback;

class GameplayScreen : public BaseScreenUI {
 public:
  engine::Ref<engine::Text> cashText;
  engine::Ref<engine::Text> numberOfBugs;
  engine::Ref<engine::Text> levelProgressText;
  engine::Ref<engine::Text> levelNumberText;
  engine::Ref<engine::Image> levelProgressImage;  // filled
  engine::Ref<engine::Image> bugImageAtTopBar;
  engine::Ref<engine::Image> bugImageAtButton;
  engine::Ref<engine::Button> settingBtn;
  engine::Ref<engine::GameObject> particleEffectTemplate;  // purchase particles (a sprite animation)
  engine::Ref<GameBtn> speedBtn;
  engine::Ref<GameBtn> hungerBtn;
  engine::Ref<GameBtn> numberBtn;
  engine::Ref<GameBtn> manBtn;
  std::vector<engine::Ref<GameBtn>> gameBtns;              // the buttons in use for this game
  engine::Ref<engine::RectTransform> coinAnimationTarget;  // where flying coins go
  engine::Ref<engine::GameObject> tutorialObject;
  engine::Ref<engine::RectTransform> cashIcon;
  engine::Ref<engine::RectTransform> notEnfCashTemplate;  // with a transparency group
  engine::Ref<engine::Image> manProgress;                 // filled
  engine::RoutineHandle cashIconShake;
  engine::Ref<engine::GameObject> gameplatScreen;        // the in-game panel
  engine::Ref<engine::GameObject> levelCompletedScreen;  // the level-complete panel
  engine::Ref<engine::Text> levelTextOnLevelFinish;
  engine::Ref<engine::Button> nextLevelBtn;
  engine::Ref<LevelCompleteSummary> levelSummary;    // on the level-complete panel; may be absent
  std::vector<engine::Ref<IconVariants>> gameIcons;  // the insect and extra-track art, shown per game

  // Called by the GameManager at every mini-game load: shows the game's buttons and pictures,
  // binds the buttons to the UI handler's tracks, starts the tutorial on a fresh game and the
  // 0.3 s refresh of the buttons.
  void StartGame(const GameInfo& gameInfo);
  void UpdateLevelText(int levelNumber);
  void UpdateNumberOfInsectText(int total);
  // Called with the new coin total whenever it changes.
  void OnCoinUpdate(const MyCurrency::IdleCurrency& coin);
  // Writes the coin total and every price again, in the notation now in force.
  void RefreshAmounts(const MyCurrency::IdleCurrency& coin);
  // Called with the level's progress, 0 to 1, whenever the logic reports it.
  void OnProgressUpdate(float progress);
  // Called every 0.3 s and after every coin change: which buttons take clicks and look affordable.
  void UpdateUI();
  // Called for every credited reward: shakes the cash icon unless it is shaking already.
  void HighLightCashIcon();
  // Called when the level is complete: swaps the in-game panel for the level-complete panel.
  void OnGameFinished(const GameInfo& gameInfo);
  // Bound to the settings button: click sound, then the settings panel.
  void OnSettingBtnClicked();
  // A new no-cash pop-up that rises and fades; pop-ups of quick refusals overlap.
  void DisplayNoCashAlert();

 private:
  // One upgrade button's wiring: the screen field, the UI handler's track and relay, its view.
  struct Slot;
  static const Slot kSlots[4];  // speed, hunger, number, extra

  // A click listener added by this screen, so that it can be removed before it is added again.
  struct Binding {
    engine::Ref<engine::Button> button;
    engine::ListenerToken token = 0;
    void Remove();
  };

  void OnSpeedBtnClicked();
  void OnHungerBtnClicked();
  void OnNumberBtnClicked();
  void OnManBtnClicked();
  void OnTutorialBtnClicked();

  void Purchase(const Slot& slot);
  bool IsReady(const GameBtn& button) const;
  bool IsActive(const GameBtn& button) const;
  bool IsLevelLoading() const;
  void CutCost(const GameBtn& button);
  void DisableEffect(GameBtn& gameBtn);
  // A short scale pop of a text whose number just changed.
  void PopText(const engine::Ref<engine::Text>& text);
  void DisplayCashParticles(const engine::Ref<engine::RectTransform>& target);

  void BindManAction(const GameInfo& gameInfo);
  void BindPurchaseHandlers();
  void BindTracks();
  void StartTutorialIfFresh();
  // The number track is bound and still below two insects: the tutorial's condition.
  bool IsBeforeSecondInsect() const;
  GameFeedback* Fx() const;

  std::vector<Binding> purchaseBindings_;
  Binding tutorialBinding_;
  engine::Ref<BaseGameLogic> manActionLogic_;  // the logic whose manAction this screen listens to
  engine::ListenerToken manActionToken_ = 0;
  // The running game, as StartGame received it.
  std::string runningGameName_;
  GameType runningGameType_ = GameType::Termite_game;
};

}  // namespace nibblewick
