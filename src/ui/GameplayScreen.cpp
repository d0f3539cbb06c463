// GameplayScreen.cpp: track views, the purchase flow, the first-purchase tutorial, the feedback
// of purchases and refusals, and the texts of the top bar and the level-complete panel.
#include "ui/GameplayScreen.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "analytics/AnalyticsManager.h"
#include "core/BaseGameLogic.h"
#include "core/GameManager.h"
#include "core/GamePredefineData.h"
#include "core/GamePredefineDataForHunger.h"
#include "core/RoundHalfEven.h"
#include "effects/EffectsUtil.h"
#include "effects/SpriteAnimator.h"
#include "effects/StateChangeEffectComponant.h"
#include "engine/Engine.h"
#include "engine/diagnostics/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "persistence/DataManager.h"
#include "ui/FxManager.h"
#include "ui/SettingView.h"
#include "ui/UIHandler.h"

namespace nibblewick {
namespace {

// Drives the upgrade buttons from one table, kSlots, which ties a button to its track, handler,
// relay and view. StartGame binds the buttons and tracks, decides on the tutorial and starts the
// timed refresh. A tap reaches Purchase, which ignores it, refuses it with a shake and a pop-up,
// or pays, raises and stores the track in one transaction and relays the purchase to the UI
// handler. The views set the track's isButtonEnable, which IsActive and UpdateUI read, so a view
// has to run before them.
constexpr const char* kUpdateUiInvocation = "UpdateUI";
constexpr float kUpdateUiPeriod = 0.3f;               // seconds between refreshes of the buttons
constexpr float kClickPopSeconds = 0.2f;              // purchase pop of the button
constexpr float kShakeSeconds = 0.4f;                 // refused-purchase and cash-icon shakes
constexpr engine::Vector2 kRefusedShakePower{25, 0};  // canvas units
constexpr float kPopupDelay = 0.2f;                   // the no-cash pop-up waits, then rises and fades
constexpr float kPopupRise = 50;                      // canvas units
constexpr float kPopupRiseSeconds = 0.4f;
// Counted from the refusal, the rise ends at 0.2 + 0.4 = 0.6 s and the fade at 0.2 + 0.6 = 0.8 s,
// so the pop-up finishes fading while standing still.
constexpr float kPopupFadeSeconds = 0.6f;

std::string LevelLine(int level) { return "Level " + std::to_string(level); }

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
  if (auto* t = text.Get()) t->SetText(std::move(value));
}

void SetShown(const engine::Ref<GameBtn>& button, bool shown) {
  if (auto* b = button.Get()) b->gameObject().SetActive(shown);
}

// The price while the track has a next level; at its last one "MAXED" and the button is shut,
// so no price past a track's end is shown or paid and no level its reader refuses is stored.
void ShowPriceOrMaxed(GameBtn& button, BaseButtonForGame& track, bool hasNext) {
  SetText(button.costText, hasNext ? track.FinalCost().ToStringInCurrency() : "MAXED");
  if (auto* coin = button.costIcon.Get()) coin->SetActive(hasNext);
  if (auto* widget = button.button.Get()) widget->SetInteractable(hasNext);
  // UpdateUI sets the widget's interactable state from this flag every 0.3 s, so without it a
  // maxed button would open again at the next refresh.
  track.isButtonEnable = hasNext;
}

// Speed and number: the purchase count and the price.
void ShowLevelView(GameBtn& button) {
  // The cast also covers an unbound button: a null track or one of another type gives null, and
  // the button keeps its present texts.
  auto* track = dynamic_cast<GamePredefineData*>(button.getCostListner);
  if (track == nullptr) return;
  SetText(button.subtitleText, LevelLine(track->level));
  ShowPriceOrMaxed(button, *track, track->HasNextLevel());
}

// Extra: the delay in whole seconds and the price.
void ShowSecondsView(GameBtn& button) {
  auto* track = dynamic_cast<GamePredefineData*>(button.getCostListner);
  if (track == nullptr) return;
  SetText(button.subtitleText, fmt::format("{} sec", RoundHalfEven(track->value)));
  ShowPriceOrMaxed(button, *track, track->HasNextLevel());
}

// Hunger: the row and its price.
void ShowHungerView(GameBtn& button) {
  // The hunger track is cast to its own type, which is why it needs a separate view although the
  // texts are built as in ShowLevelView.
  auto* track = dynamic_cast<GamePredefineDataForHunger*>(button.getCostListner);
  if (track == nullptr) return;
  SetText(button.subtitleText, LevelLine(track->level));
  ShowPriceOrMaxed(button, *track, track->HasNextLevel());
}

}  // namespace

// Holds pointers to members, so the same loops and the same Purchase serve all four buttons;
// adding a button means adding a row, not another copy of the flow.
struct GameplayScreen::Slot {
  engine::Ref<GameBtn> GameplayScreen::*button;
  BaseButtonForGame* (UIHandler::*track)() const;
  void (UIHandler::*relay)();
  void (GameplayScreen::*purchase)();
  void (*view)(GameBtn&);
};

// The click handlers pick their rows by index, 0 speed, 1 hunger, 2 number and 3 extra, so
// reordering the rows without changing them would charge the wrong track.
const GameplayScreen::Slot GameplayScreen::kSlots[4] = {
    {&GameplayScreen::speedBtn, &UIHandler::speedData, &UIHandler::OnSpeedBtnClicked,
     &GameplayScreen::OnSpeedBtnClicked, ShowLevelView},
    {&GameplayScreen::hungerBtn, &UIHandler::hungerData, &UIHandler::OnHungerBtnClicked,
     &GameplayScreen::OnHungerBtnClicked, ShowHungerView},
    {&GameplayScreen::numberBtn, &UIHandler::numberData, &UIHandler::OnNumberBtnClicked,
     &GameplayScreen::OnNumberBtnClicked, ShowLevelView},
    {&GameplayScreen::manBtn, &UIHandler::manData, &UIHandler::OnManBtnClicked, &GameplayScreen::OnManBtnClicked,
     ShowSecondsView},
};

// Clearing both fields makes a second call do nothing, so callers can remove a binding without
// checking whether it was ever made. A button that no longer exists is skipped.
void GameplayScreen::Binding::Remove() {
  if (auto* b = button.Get()) b->onClick.Remove(token);
  button.Reset();
  token = 0;
}

// [SECTION] Binding at each load

void GameplayScreen::StartGame(const GameInfo& gameInfo) {
  // Name and type are kept because the tutorial can end long after this call, and
  // OnTutorialBtnClicked needs both then.
  runningGameName_ = gameInfo.gameName;
  runningGameType_ = gameInfo.gameType;
  if (auto* summary = levelSummary.Get()) summary->StartLevel();
  const bool hasExtra = gameInfo.gameType != GameType::Termite_game;
  SetShown(manBtn, hasExtra);
  // This list decides which buttons UpdateUI refreshes. The termite game has no extra button, so
  // its list stops at three.
  gameBtns =
      hasExtra ? std::vector{speedBtn, hungerBtn, numberBtn, manBtn} : std::vector{speedBtn, hungerBtn, numberBtn};
  BindManAction(gameInfo);

  if (auto* bar = manProgress.Get()) bar->SetFillAmount(0);
  if (auto* extra = manBtn.Get()) {
    SetText(extra->titleText, gameInfo.manBtnText);
    if (auto* icon = extra->gameImage.Get()) icon->SetSprite(gameInfo.manBtnSprite);
  }
  for (auto* picture : {bugImageAtTopBar.Get(), bugImageAtButton.Get()}) {
    if (picture != nullptr) picture->SetSprite(gameInfo.sprite);
  }
  for (const auto& icon : gameIcons) {
    if (auto* variants = icon.Get()) variants->Show(gameInfo.gameType);
  }

  // The order of the next steps matters: purchase handlers go on before the tutorial's own click
  // listener, and the tracks must be bound before the tutorial reads the number track.
  BindPurchaseHandlers();
  for (auto* button : {speedBtn.Get(), hungerBtn.Get(), numberBtn.Get()}) {
    if (button != nullptr && button->upgradeSignRT) button->upgradeSignRT->gameObject().SetActive(false);
  }
  BindTracks();
  StartTutorialIfFresh();

  // The screen outlives the mini-games, so the timer of the previous load is cancelled before a
  // new one starts. The direct UpdateUI call covers the first 0.3 s, before the timer first fires.
  CancelInvoke(kUpdateUiInvocation);
  UpdateUI();
  InvokeRepeating(kUpdateUiInvocation, kUpdateUiPeriod, kUpdateUiPeriod, [this] { UpdateUI(); });
}

void GameplayScreen::BindManAction(const GameInfo& gameInfo) {
  // The listener is taken off the logic it was added to, which may differ from the one now loaded.
  // If that logic is already gone, only the stored token is dropped.
  if (auto* previous = manActionLogic_.Get()) previous->manAction.Remove(manActionToken_);
  manActionLogic_.Reset();
  manActionToken_ = 0;
  BaseGameLogic* logic = gameInfo.baseGameLogic.Get();
  if (logic == nullptr || gameInfo.gameType == GameType::Termite_game) return;
  manActionLogic_ = engine::Ref<BaseGameLogic>(logic);
  // The lambda holds its own reference to the bar instead of this screen, so progress reported
  // after the bar is gone is ignored.
  manActionToken_ = logic->manAction.Add([bar = manProgress](float value) {
    if (auto* image = bar.Get()) image->SetFillAmount(value);
  });
}

void GameplayScreen::BindPurchaseHandlers() {
  // Without this removal each load would add another listener, and after the second load one tap
  // would buy twice.
  for (Binding& binding : purchaseBindings_) binding.Remove();
  purchaseBindings_.clear();
  for (const Slot& slot : kSlots) {
    GameBtn* button = (this->*slot.button).Get();
    if (button == nullptr || !button->button) continue;
    const engine::Ref<GameplayScreen> self(this);
    // The handler is a pointer to member called through a Ref, so a click that arrives after the
    // screen is gone does nothing.
    const engine::ListenerToken token = button->button->onClick.Add([self, handler = slot.purchase] {
      if (self) (self.Get()->*handler)();
    });
    purchaseBindings_.push_back({button->button, token});
  }
}

void GameplayScreen::BindTracks() {
  UIHandler* handler = uIHandler.Get();
  for (const Slot& slot : kSlots) {
    GameBtn* button = (this->*slot.button).Get();
    if (button == nullptr) continue;
    // With no UI handler the track becomes null, which IsActive treats as inactive, so taps on the
    // button are then ignored.
    button->getCostListner = handler != nullptr ? (handler->*slot.track)() : nullptr;
    slot.view(*button);
  }
}

void GameplayScreen::StartTutorialIfFresh() {
  // A tutorial left open by the previous load still has its listener on the number button; it goes
  // first so that two never run together.
  tutorialBinding_.Remove();
  const bool fresh = IsBeforeSecondInsect();
  if (auto* hint = tutorialObject.Get()) hint->SetActive(fresh);
  // NOTE: a tutorial left unfinished by an earlier load hid these; without showing them again a
  // game that starts past the tutorial could never buy speed or hunger.
  SetShown(speedBtn, !fresh);
  SetShown(hungerBtn, !fresh);
  if (!fresh) return;
  // StartGame may just have shown the extra button, so it is hidden again here, leaving the number
  // button as the one upgrade on offer.
  SetShown(manBtn, false);
  // numberBtn needs no null test here: fresh is true only if IsBeforeSecondInsect has reached a
  // track through it.
  if (!numberBtn->button) return;
  const engine::Ref<GameplayScreen> self(this);
  tutorialBinding_ = {numberBtn->button, numberBtn->button->onClick.Add([self] {
                        if (self) self->OnTutorialBtnClicked();
                      })};
}

bool GameplayScreen::IsBeforeSecondInsect() const {
  // A missing button or track gives null and the answer false, so the tutorial cannot start on a
  // number button that has nothing to sell.
  const auto* number = dynamic_cast<const GamePredefineData*>(numberBtn ? numberBtn->getCostListner : nullptr);
  return number != nullptr && number->value < 2;
}

// [SECTION] Purchases

void GameplayScreen::OnSpeedBtnClicked() { Purchase(kSlots[0]); }
void GameplayScreen::OnHungerBtnClicked() { Purchase(kSlots[1]); }
void GameplayScreen::OnNumberBtnClicked() { Purchase(kSlots[2]); }
void GameplayScreen::OnManBtnClicked() { Purchase(kSlots[3]); }

void GameplayScreen::Purchase(const Slot& slot) {
  GameBtn* button = (this->*slot.button).Get();
  // These taps are dropped without sound or shake: no track or a maxed one, or a level still
  // loading. A tap that only lacks coins goes on to the visible refusal below.
  if (button == nullptr || !IsActive(*button) || IsLevelLoading()) return;
  if (GameFeedback* fx = Fx()) fx->PlayBtnClickedSound();
  if (!IsReady(*button)) {
    DisableEffect(*button);
    DisplayNoCashAlert();
    return;
  }
  {
    // Price, track and the creature it buys are one commit; a kill between them kept
    // the coins and lost the upgrade, or raised the price without it.
    DataManager::Transaction purchase;
    // Payment comes before IncrementCost because CutCost asks the track for its price again, and
    // the player must pay the price that was shown, not the next level's.
    CutCost(*button);
    button->getCostListner->IncrementCost();
    button->getCostListner->Store();
    // The view runs before UpdateUI because it may close the track. After the last level is bought
    // it writes MAXED and clears isButtonEnable, and UpdateUI then hides the upgrade sign in the
    // same call.
    slot.view(*button);
    UpdateUI();
    // The relay stays inside the transaction's scope, so what it stores is committed together with
    // the coins and the track.
    if (UIHandler* handler = uIHandler.Get()) (handler->*slot.relay)();
  }

  // A quick second tap can land during the last pop; resetting the scale makes the new pop start
  // from normal size.
  button->transform().SetLocalScale(engine::Vector3::One());
  EffectsUtil::ButtonClickEffect(button->gameObject(), {}, kClickPopSeconds);
  // The numbers that changed pop too: the button's level and, for a hire, the swarm's count.
  PopText(button->subtitleText);
  if (slot.button == &GameplayScreen::numberBtn) PopText(numberOfBugs);
  DisplayCashParticles(button->cashParticleEffect);
}

// Between the next-level tap and the new level's start the panel may show for a frame, still
// bound to the cleared game.
bool GameplayScreen::IsLevelLoading() const {
  const GameManager* manager = GameManager::Instance();
  return manager != nullptr && manager->IsLoading();
}

bool GameplayScreen::IsActive(const GameBtn& button) const {
  return button.getCostListner != nullptr && button.getCostListner->isButtonEnable;
}

// A total equal to the price is not enough.
bool GameplayScreen::IsReady(const GameBtn& button) const {
  // A missing handler or coin total counts as not affordable, so CutCost, which follows a true
  // result, can use both without testing them. With 100 coins a price of 99 passes and leaves 1.
  const IdleCurrencyDatabaseProperty* coins = uIHandler ? uIHandler->totalGameCoin() : nullptr;
  return coins != nullptr && button.getCostListner != nullptr && coins->Value() > button.getCostListner->FinalCost();
}

void GameplayScreen::CutCost(const GameBtn& button) {
  IdleCurrencyDatabaseProperty* coins = uIHandler->totalGameCoin();
  coins->SetValue(coins->Value() - button.getCostListner->FinalCost());
}

void GameplayScreen::OnTutorialBtnClicked() {
  if (GameFeedback* fx = Fx()) fx->PlayHapticLite();
  // The count is read after the purchase: a hire that takes the value from 1 to 2 ends the
  // tutorial, while a refused tap leaves it at 1 and the hint stays.
  if (IsBeforeSecondInsect()) return;  // the purchase was refused: the tutorial stays
  tutorialBinding_.Remove();
  SetShown(speedBtn, true);
  SetShown(hungerBtn, true);
  if (auto* hint = tutorialObject.Get()) hint->SetActive(false);
  SetShown(manBtn, runningGameType_ != GameType::Termite_game);
  AnalyticsManager::LogCustomEvent(AnalyticsManager::FormatText(runningGameName_) + "_tuto_finished");
}

void GameplayScreen::UpdateUI() {
  for (const auto& ref : gameBtns) {
    GameBtn* button = ref.Get();
    if (button == nullptr || button->getCostListner == nullptr || !button->button) continue;
    const bool enabled = button->getCostListner->isButtonEnable;
    const bool ready = enabled && IsReady(*button);
    // The button stays clickable when it is merely too expensive, because the tap must reach
    // Purchase to give the shake and the no-cash pop-up. Only a closed track blocks clicks.
    button->button->SetInteractable(enabled);
    if (enabled && button->stateChangeEffectComponant) {
      button->stateChangeEffectComponant->stateChangeSystemUtility.DoEffect(ready ? "enable" : "disable");
    }
    // The sign promises a purchase: it shows only where a tap would buy one.
    if (auto* sign = button->upgradeSignRT.Get()) sign->gameObject().SetActive(ready);
  }
}

// [SECTION] Feedback

void GameplayScreen::DisableEffect(GameBtn& gameBtn) {
  if (GameFeedback* fx = Fx()) fx->PlayHapticMedium();
  auto* rect = dynamic_cast<engine::RectTransform*>(&gameBtn.transform());
  // A shake already running is left to finish, so repeated refusals do not stack shakes on one
  // button. The vibration above still comes with each of them.
  if (rect == nullptr || gameBtn.buttonShake.IsRunning()) return;
  gameBtn.buttonShake = StartRoutine(EffectsUtil::ShakeOjectEffectPosition2d(
      *rect, kRefusedShakePower, 0, kShakeSeconds, [button = engine::Ref<GameBtn>(&gameBtn)] {
        // Emptying the handle marks the button as idle. The Ref guards against a button destroyed
        // before its shake ends.
        if (button) button->buttonShake = {};
      }));
}

void GameplayScreen::PopText(const engine::Ref<engine::Text>& text) {
  engine::Text* shown = text.Get();
  if (shown == nullptr) return;
  shown->transform().SetLocalScale(engine::Vector3::One());
  EffectsUtil::ButtonClickEffect(shown->gameObject(), {}, kClickPopSeconds);
}

void GameplayScreen::DisplayNoCashAlert() {
  engine::RectTransform* original = notEnfCashTemplate.Get();
  if (original == nullptr) return;
  engine::GameObject& copy = engine().Instantiate(original->gameObject(), original->gameObject().Parent());
  // The cast relies on the template being held as a RectTransform, so its copy has one too.
  auto& rect = static_cast<engine::RectTransform&>(copy.transform());
  auto* group = copy.GetComponent<engine::CanvasGroup>();
  // The fade works on a transparency group, so a copy that lacks one gets it here.
  if (group == nullptr) group = &copy.AddComponent<engine::CanvasGroup>();
  engine::TweenManager& tweens = engine().Tweens();
  // The target is worked out from the copy's own position: starting at y 100 it ends at 150. The
  // template itself is not moved, so each pop-up starts from the same place.
  engine::AnchorMoveY(tweens, rect, rect.AnchoredPosition().y + kPopupRise, kPopupRiseSeconds).SetDelay(kPopupDelay);
  // The copy is destroyed from the fade and not from the rise, because the fade ends last. The Ref
  // covers a copy already removed by something else.
  engine::Fade(tweens, *group, 0, kPopupFadeSeconds)
      .SetDelay(kPopupDelay)
      .OnComplete([&eng = engine(), popup = engine::Ref<engine::GameObject>(&copy)] {
        if (popup) eng.Destroy(*popup);
      });
  copy.SetActive(true);
}

void GameplayScreen::DisplayCashParticles(const engine::Ref<engine::RectTransform>& target) {
  engine::GameObject* original = particleEffectTemplate.Get();
  if (original != nullptr && target) {
    // The copy becomes a child of the target, so the zero position below places it on the target
    // and it moves along with it.
    engine::GameObject& copy = engine().Instantiate(*original, &target->gameObject());
    copy.transform().SetLocalScale(engine::Vector3::One());
    copy.transform().SetLocalPosition(engine::Vector3::Zero());
    auto* animator = copy.GetComponentInChildren<SpriteAnimator>(true);
    if (animator != nullptr && !animator->animations.empty()) {
      // The copy removes itself when its first animation finishes; the listener is added before
      // activation so that it is in place when playback begins.
      animator->animations.front().onAnimationFinish.Add(
          [&eng = engine(), particles = engine::Ref<engine::GameObject>(&copy)] {
            if (particles) eng.Destroy(*particles);
          });
    }
    copy.SetActive(true);
  }
  // Outside the block above, so a purchase is felt even when there is no template or target for
  // the particles.
  if (GameFeedback* fx = Fx()) fx->PlayHapticLite();
}

void GameplayScreen::HighLightCashIcon() {
  engine::RectTransform* icon = cashIcon.Get();
  if (icon == nullptr || cashIconShake.IsRunning()) return;
  // Starts the shake from an upright icon, whatever angle it was left at.
  icon->SetLocalRotation(engine::Quaternion::Identity());
  // The routine runs on this component and stops with it, so the callback may use this.
  cashIconShake = StartRoutine(EffectsUtil::ShakeOjectEffect(*icon, 0, kShakeSeconds, [this] { cashIconShake = {}; }));
}

// [SECTION] Texts and panels

void GameplayScreen::OnCoinUpdate(const MyCurrency::IdleCurrency& coin) {
  SetText(cashText, coin.ToStringInCurrency());
  if (auto* summary = levelSummary.Get()) summary->OnCoinTotal(coin);
}

void GameplayScreen::RefreshAmounts(const MyCurrency::IdleCurrency& coin) {
  OnCoinUpdate(coin);
  for (const Slot& slot : kSlots) {
    GameBtn* button = (this->*slot.button).Get();
    // Running the view rewrites the level line as well as the price, and sets the track's enabled
    // flag again. Unbound buttons are skipped.
    if (button != nullptr && button->getCostListner != nullptr) slot.view(*button);
  }
}

void GameplayScreen::UpdateNumberOfInsectText(int total) { SetText(numberOfBugs, std::to_string(total)); }

void GameplayScreen::UpdateLevelText(int levelNumber) { SetText(levelNumberText, LevelLine(levelNumber)); }

void GameplayScreen::OnProgressUpdate(float progress) {
  if (auto* bar = levelProgressImage.Get()) bar->SetFillAmount(progress);
  // The bar takes the fraction and the text the percentage: 0.5 fills half the bar and reads 50%.
  SetText(levelProgressText, fmt::format("{}%", RoundHalfEven(progress * 100)));
}

void GameplayScreen::OnGameFinished(const GameInfo& /*gameInfo*/) {
  engine::Log::Record(engine::LogLevel::Error, "On Level finished");
  if (auto* panel = gameplatScreen.Get()) panel->SetActive(false);
  if (auto* panel = levelCompletedScreen.Get()) panel->SetActive(true);
  if (GameManager* manager = GameManager::Instance()) {
    SetText(levelTextOnLevelFinish, LevelLine(manager->levelNum().Value()));
  }
}

void GameplayScreen::OnSettingBtnClicked() {
  if (GameFeedback* fx = Fx()) fx->PlayBtnClickedSound();
  if (uIHandler && uIHandler->settingView) uIHandler->settingView->Display();
}

// Looked up at each call and not cached, so a change of manager is followed. The result can be
// null, which is why callers test it.
GameFeedback* GameplayScreen::Fx() const { return FxManager::Find(engine()); }

}  // namespace nibblewick
