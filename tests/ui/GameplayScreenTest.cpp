// GameplayScreenTest.cpp: the gameplay screen driven through its real buttons: track views,
// purchases (strictly more coins than the price), the tutorial, refusal feedback and texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>

#include "GameUiFixture.h"
#include "engine/diagnostics/Log.h"
#include "engine/flow/Routine.h"
#include "engine/ui/CanvasGroup.h"

namespace nibblewick::testing {
namespace {

using engine::GameObject;

// Drives the gameplay screen of the shared GameUiTest fixture and checks what the player would
// see, hear and feel, along with the coins and stored levels behind it. Tests that need a running
// game call Bind first with its starting coins, levels or type, then act through Tap, SetCoins or
// the screen's own handlers. Effects play out over time, so a test moves the engine on with Frames
// or Seconds before it looks at them. The look of a button follows the coin total only at the next
// periodic refresh, which is why SetCoins is followed by a wait where that look is checked.
int CountChildrenNamed(const GameObject& parent, const std::string& name) {
  int count = 0;
  for (int i = 0; i < parent.ChildCount(); ++i) count += parent.Child(i).Name() == name ? 1 : 0;
  return count;
}

// Asks for the button object's own flag, so the answer is about that button and not about the
// panels above it.
bool IsShown(const engine::Ref<GameBtn>& button) { return button->gameObject().ActiveSelf(); }

const engine::Color kWhite = engine::Color::White();

// A value and the text it must show.
struct TextCase {
  float value;
  const char* expected;
  // GoogleTest finds this by argument lookup and uses it to show the parameter's value in its
  // messages instead of raw bytes.
  friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.value; }
};

// Case names from the expected text, letters and digits only ("5 sec" -> "Shows5sec").
std::string ExpectedTextName(const ::testing::TestParamInfo<TextCase>& info) {
  // GoogleTest accepts only letters, digits and underscores in a case name and wants each name
  // once per suite. "57%" becomes "Shows57", so two texts that differ only in dropped characters
  // would clash.
  std::string name = "Shows";
  for (const char* c = info.param.expected; *c != '\0'; ++c) {
    // The cast is needed because isalnum is undefined for a negative value, which a plain char can
    // hold.
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  }
  return name;
}

TEST_F(GameUiTest, PurchaseChargesAdvancesStoresAndCelebrates) {
  // The first speed level costs 100, so the purchase leaves 900, still more than the next price of
  // 150.
  Bind({.coins = 1000});
  GameBtn& speed = *Screen().speedBtn;
  Tap(*speed.button);
  EXPECT_EQ(Coins().Value(), MyCurrency::IdleCurrency(900.0));
  EXPECT_EQ(Data().speedData.level, 1);
  // The default of 0 differs from the expected 1, so this passes only if the purchase itself wrote
  // the level to the store.
  EXPECT_EQ(DataManager::GetInt("test_speed_level", 0), 1);
  EXPECT_EQ(speed.subtitleText->GetText(), "Level 1");
  // The expected text comes from the same formatter the amounts use, so the check is about the
  // price and not about how numbers are written.
  EXPECT_EQ(speed.costText->GetText(), MyCurrency::IdleCurrency(150.0).ToStringInCurrency());
  EXPECT_TRUE(ui.uiHandler->gameplayScreen->speedBtn->button->Interactable());
  EXPECT_GT(speed.transform().LocalScale().x, 1.0f);  // the click pop
  EXPECT_GT(speed.subtitleText->transform().LocalScale().x, 1.0f) << "the new level pops where the player looks";
  EXPECT_FLOAT_EQ(Screen().numberOfBugs->transform().LocalScale().x, 1.0f) << "no hire, no change to the swarm";
  EXPECT_EQ(Played(engine::HapticPattern::LightImpact), 1);
  const GameObject& spot = speed.cashParticleEffect->gameObject();
  EXPECT_EQ(CountChildrenNamed(spot, "PurchaseParticles(Clone)"), 1);
  // Half a second outlasts both the particle effect and the click pop, so the clone must be gone
  // and the scale must be back at 1.
  Seconds(0.5);
  EXPECT_EQ(CountChildrenNamed(spot, "PurchaseParticles(Clone)"), 0);  // gone at its first wrap
  EXPECT_FLOAT_EQ(speed.transform().LocalScale().x, 1.0f);
  SetCoins(1000);
  // The number track costs 200, so with 1000 coins this tap is a purchase and not a refusal. It is
  // the counterpart to the check above that a speed purchase leaves the swarm's count alone.
  Tap(*Screen().numberBtn->button);
  EXPECT_GT(Screen().numberOfBugs->transform().LocalScale().x, 1.0f) << "a hire pops the swarm's count";
}

TEST_F(GameUiTest, TotalEqualToThePriceIsRefusedWithTheDisableLook) {
  // The comparison is strict: 100 > 100 is false, so the tap takes nothing and the level stays 0.
  // One coin more makes 101 > 100 true, and the price turns white at the next refresh.
  Bind({.coins = 100});  // exactly the speed price
  GameBtn& speed = *Screen().speedBtn;
  EXPECT_NE(speed.costText->GetColor(), kWhite);  // "disable" look from the first refresh
  Tap(*speed.button);
  EXPECT_EQ(Coins().Value(), MyCurrency::IdleCurrency(100.0));
  EXPECT_EQ(Data().speedData.level, 0);
  EXPECT_TRUE(ui.fxManager->buttonSound->IsPlaying());
  // The popup is cloned beside its template, so the template's parent is searched. The "(Clone)"
  // suffix limits the count to copies made at run time.
  EXPECT_EQ(CountChildrenNamed(*Screen().notEnfCashTemplate->gameObject().Parent(), "NoCashPopup(Clone)"), 1);
  SetCoins(101);
  Seconds(0.35);  // the next 0.3 s refresh
  EXPECT_EQ(speed.costText->GetColor(), kWhite);
}

// Prices 100, 1000, 200 and 300: at each total, a button wears the upgrade sign exactly when a tap
// on it would buy.
TEST_F(GameUiTest, TheUpgradeSignShowsOnEveryButtonThatCanBuyAndNoOther) {
  Bind({.coins = 0});
  // The flags stand in the order of the prices above. With 250 coins, speed (100) and number (200)
  // can be bought, while extra (300) and hunger (1000) cannot. The row of 100 is the boundary,
  // where an equal total does not buy. The last row falls from 1100 to 50, so the signs must also
  // go off again and not only come on.
  const struct {
    double coins;
    bool speed, hunger, number, extra;
  } cases[] = {{0, false, false, false, false}, {100, false, false, false, false}, {150, true, false, false, false},
               {250, true, false, true, false}, {350, true, false, true, true},    {1100, true, true, true, true},
               {50, false, false, false, false}};
  for (const auto& c : cases) {
    SetCoins(c.coins);
    Seconds(0.35);  // the next refresh
    const std::pair<GameBtn*, bool> buttons[] = {{Screen().speedBtn.Get(), c.speed},
                                                 {Screen().hungerBtn.Get(), c.hunger},
                                                 {Screen().numberBtn.Get(), c.number},
                                                 {Screen().manBtn.Get(), c.extra}};
    for (const auto& [button, affordable] : buttons) {
      EXPECT_EQ(button->upgradeSignRT->gameObject().ActiveSelf(), affordable)
          << button->gameObject().Name() << " at " << c.coins << " coins";
    }
  }
}

TEST_F(GameUiTest, TwoQuickRefusalsShakeOnceButPopTwice) {
  FxManager::isHaptic() = true;
  Bind();
  GameBtn& hunger = *Screen().hungerBtn;
  auto& rect = static_cast<engine::RectTransform&>(hunger.transform());
  const engine::Vector2 rest = rect.AnchoredPosition();
  hunger.button->Click();
  // Counted while the first shake is running. The second refusal comes 0.2 s later, and an equal
  // count shows that it started no further routine. A second shake begun from a displaced button
  // could take that place for its rest position.
  const std::size_t routines = engine.Routines().Count();
  EXPECT_TRUE(hunger.buttonShake.IsRunning());
  Seconds(0.2);
  hunger.button->Click();
  EXPECT_EQ(engine.Routines().Count(), routines);
  EXPECT_EQ(Played(engine::HapticPattern::MediumImpact), 2);
  const GameObject& popups = *Screen().notEnfCashTemplate->gameObject().Parent();
  Frames(1);
  EXPECT_EQ(CountChildrenNamed(popups, "NoCashPopup(Clone)"), 2);
  Seconds(0.5);
  EXPECT_FALSE(hunger.buttonShake.IsRunning());
  // The position is compared exactly, since a shake that stopped only near its start would let the
  // button wander a little with every refusal.
  EXPECT_EQ(rect.AnchoredPosition(), rest);
  Seconds(0.5);
  EXPECT_EQ(CountChildrenNamed(popups, "NoCashPopup(Clone)"), 0);  // each destroyed when faded
}

TEST_F(GameUiTest, NoCashPopupRisesAndFadesAfterItsDelay) {
  Bind();
  Screen().DisplayNoCashAlert();
  const GameObject& parent = *Screen().notEnfCashTemplate->gameObject().Parent();
  GameObject* popup = nullptr;
  for (int i = 0; i < parent.ChildCount(); ++i) {
    // The popup is not returned by DisplayNoCashAlert, so it is looked up by its clone name. The
    // pointer stays null if none was made, and the assertion below then ends the test before it is
    // used.
    if (parent.Child(i).Name() == "NoCashPopup(Clone)") popup = &parent.Child(i);
  }
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->ActiveSelf());
  // Read before any time passes, because the rise is measured from here.
  const float startY = static_cast<engine::RectTransform&>(popup->transform()).AnchoredPosition().y;
  // By 0.65 s the popup has risen its full 50 units and has begun to fade. The wait must not be
  // much longer: the popup is destroyed once faded, and the raw pointer is still used below.
  Seconds(0.65);
  EXPECT_FLOAT_EQ(static_cast<engine::RectTransform&>(popup->transform()).AnchoredPosition().y, startY + 50);
  EXPECT_LT(popup->GetComponent<engine::CanvasGroup>()->Alpha(), 1.0f);
}

// The termite game has no extra track: three buttons, the extra one hidden, no progress listener.
struct GameTypeCase {
  GameType type;
  std::size_t buttons;
  bool extraShown;
  friend void PrintTo(const GameTypeCase& c, std::ostream* os) { *os << GameTypeName(c.type); }
};

// Both parameterized suites below draw on this table, so a game type added here is checked for its
// extra button and for its tutorial.
const auto kGameTypeCases =
    ::testing::Values(GameTypeCase{GameType::Termite_game, 3, false}, GameTypeCase{GameType::Bug_game, 4, true},
                      GameTypeCase{GameType::FliesGame, 4, true});

std::string GameTypeCaseName(const ::testing::TestParamInfo<GameTypeCase>& info) {
  return std::string(GameTypeName(info.param.type));
}

// Joins the shared fixture with a GameTypeCase parameter. GoogleTest builds a new fixture object
// for each case, so every game type starts with its own Bind.
class ExtraButtonTest : public GameUiTest, public ::testing::WithParamInterface<GameTypeCase> {};

TEST_P(ExtraButtonTest, ExtraButtonFollowsTheGameType) {
  const GameTypeCase c = GetParam();
  Bind({.type = c.type});
  EXPECT_EQ(Screen().gameBtns.size(), c.buttons);
  EXPECT_EQ(IsShown(Screen().manBtn), c.extraShown);
  EXPECT_EQ(logic->manAction.IsEmpty(), !c.extraShown);
  EXPECT_EQ(Screen().manBtn->titleText->GetText(), "Bite");
  // Where a listener exists, 0.5 reaches the progress bar. For the termite game the event is
  // empty, so raising it must do nothing and the fill stays 0.
  logic->manAction.Raise(0.5f);
  EXPECT_FLOAT_EQ(Screen().manProgress->FillAmount(), c.extraShown ? 0.5f : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(GameTypes, ExtraButtonTest, kGameTypeCases, GameTypeCaseName);

class TutorialTest : public GameUiTest, public ::testing::WithParamInterface<GameTypeCase> {};

TEST_P(TutorialTest, FirstNumberPurchaseEndsTheTutorialAndIsLoggedOnce) {
  const bool hasExtra = GetParam().extraShown;
  // A number value of 1 is what starts the tutorial here; the first purchase raises it to 2, which
  // is past it.
  Bind({.type = GetParam().type, .numberValue = 1});
  GameplayScreen& screen = Screen();
  EXPECT_TRUE(screen.tutorialObject->ActiveSelf());
  EXPECT_TRUE(IsShown(screen.numberBtn));
  EXPECT_FALSE(IsShown(screen.speedBtn) || IsShown(screen.hungerBtn) || IsShown(screen.manBtn));

  Tap(*screen.numberBtn->button);  // no coins: refused, the tutorial stays
  EXPECT_TRUE(screen.tutorialObject->ActiveSelf());
  EXPECT_FALSE(IsShown(screen.speedBtn));

  // Well above the price of 200, so the same button that was just refused now buys, with coins
  // left for another purchase below.
  SetCoins(10000);
  Tap(*screen.numberBtn->button);
  EXPECT_FLOAT_EQ(Data().numberData.value, 2);
  EXPECT_FALSE(screen.tutorialObject->ActiveSelf());
  EXPECT_TRUE(IsShown(screen.speedBtn) && IsShown(screen.hungerBtn));
  EXPECT_EQ(IsShown(screen.manBtn), hasExtra);

  // A second purchase after the tutorial has ended must not log its end again. The two frames give
  // a late event time to reach the recorder before the count.
  Tap(*screen.numberBtn->button);
  Frames(2);
  EXPECT_EQ(std::count(recorder->names.begin(), recorder->names.end(), "bug_game_tuto_finished"), 1);
}

INSTANTIATE_TEST_SUITE_P(GameTypes, TutorialTest, kGameTypeCases, GameTypeCaseName);

TEST_F(GameUiTest, ALaterLoadPastTheTutorialShowsEveryButton) {
  Bind({.numberValue = 1});
  ASSERT_TRUE(Screen().tutorialObject->ActiveSelf());
  // The value is changed in the data without a purchase, so it is StartGame that has to notice
  // that the tutorial is over.
  Data().numberData.value = 2;
  Screen().StartGame(info);  // a later load that starts past the tutorial
  EXPECT_FALSE(Screen().tutorialObject->ActiveSelf());
  EXPECT_TRUE(IsShown(Screen().speedBtn) && IsShown(Screen().hungerBtn) && IsShown(Screen().manBtn));
  SetCoins(10000);
  Tap(*Screen().numberBtn->button);  // one purchase handler, and the stale tutorial step is gone
  Frames(2);
  // StartGame has now run on a screen that was already bound. If each load added another purchase
  // handler, one tap could buy twice and the level would be 2.
  EXPECT_EQ(Data().numberData.level, 1);
  // The finish event belongs to a purchase that ends the tutorial. Here a load ended it, so
  // nothing may be logged.
  EXPECT_TRUE(recorder->names.empty());
}

TEST_F(GameUiTest, HungerAtItsLastRowIsMaxedAndStaysShut) {
  // Level 1 is one short of the last hunger row, so a single purchase reaches the end of the
  // table.
  Bind({.hungerLevel = 1, .coins = 100000});
  GameBtn& hunger = *Screen().hungerBtn;
  EXPECT_NE(hunger.costText->GetText(), "MAXED");
  ASSERT_TRUE(hunger.costIcon);
  EXPECT_TRUE(hunger.costIcon->ActiveSelf()) << "a coin before the price";
  Tap(*hunger.button);  // buys the last row
  EXPECT_EQ(Data().hungerData.level, 2);
  EXPECT_EQ(DataManager::GetInt("test_hunger_level", 0), 2);
  EXPECT_EQ(hunger.costText->GetText(), "MAXED");
  EXPECT_FALSE(hunger.costIcon->ActiveSelf()) << "no coin before MAXED";
  EXPECT_EQ(hunger.subtitleText->GetText(), "Level 2");
  EXPECT_FALSE(Data().hungerData.isButtonEnable);
  // Coins are still plentiful, so a refresh that looked only at the total would open the button
  // again. Waiting over several refreshes checks that the maxed state wins.
  Seconds(1);  // several refreshes
  EXPECT_FALSE(hunger.button->Interactable());
  const auto coinsBefore = Coins().Value();
  Tap(*hunger.button);
  EXPECT_EQ(Coins().Value(), coinsBefore);
  // A refused purchase plays this sound, so silence shows that the tap was ignored altogether and
  // not merely turned down.
  EXPECT_FALSE(ui.fxManager->buttonSound->IsPlaying());
}

TEST_F(GameUiTest, ARuleTrackAtItsHighestLevelIsMaxedAndStaysShut) {
  // The level is stored before Bind because binding loads it. Starting one below the highest
  // leaves exactly one purchase to make.
  DataManager::SetInt("test_speed_level", GamePredefineData::kHighestLevel - 1);
  // The total has to exceed a price that has grown over all the levels before this one.
  Bind({.coins = 1e200});
  GameBtn& speed = *Screen().speedBtn;
  ASSERT_EQ(Data().speedData.HighestLevel(), GamePredefineData::kHighestLevel);
  EXPECT_NE(speed.costText->GetText(), "MAXED");
  Tap(*speed.button);  // buys the last level
  EXPECT_EQ(Data().speedData.level, GamePredefineData::kHighestLevel);
  EXPECT_EQ(speed.costText->GetText(), "MAXED");
  EXPECT_FALSE(Data().speedData.isButtonEnable);
  Seconds(1);
  EXPECT_FALSE(speed.button->Interactable());
  const auto coinsBefore = Coins().Value();
  Tap(*speed.button);
  EXPECT_EQ(Coins().Value(), coinsBefore);
  // Load replaces the level in memory with the stored one, so the next check sees what the
  // purchase wrote and whether the reader accepts the highest level.
  Data().speedData.Load();
  EXPECT_EQ(Data().speedData.level, GamePredefineData::kHighestLevel) << "the stored level is one its reader keeps";
}

TEST_F(GameUiTest, FreshTracksShowLevelZeroAndTheirPrices) {
  Bind();
  EXPECT_EQ(Screen().speedBtn->subtitleText->GetText(), "Level 0");
  EXPECT_EQ(Screen().numberBtn->costText->GetText(), MyCurrency::IdleCurrency(200.0).ToStringInCurrency());
  EXPECT_EQ(Screen().hungerBtn->costText->GetText(), MyCurrency::IdleCurrency(1000.0).ToStringInCurrency());
  for (const auto* button : {Screen().speedBtn.Get(), Screen().hungerBtn.Get(), Screen().numberBtn.Get()}) {
    EXPECT_FALSE(button->upgradeSignRT->gameObject().ActiveSelf());
  }
}

class ExtraSecondsTest : public GameUiTest, public ::testing::WithParamInterface<TextCase> {};

// A tie goes to the even neighbour: 4.5 gives 4 and 5.5 gives 6, where rounding halves up would
// give 5 and 6. Both values are exact as floats, so they are true ties.
TEST_P(ExtraSecondsTest, ExtraValueRoundsHalfToEven) {
  Bind({.extraValue = GetParam().value});
  EXPECT_EQ(Screen().manBtn->subtitleText->GetText(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, ExtraSecondsTest,
                         ::testing::Values(TextCase{4.6f, "5 sec"}, TextCase{4.5f, "4 sec"}, TextCase{5.5f, "6 sec"},
                                           TextCase{0.4f, "0 sec"}),
                         ExpectedTextName);

class ProgressTextTest : public GameUiTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(ProgressTextTest, ProgressFillsTheBarAndRoundsThePercentHalfToEven) {
  Screen().OnProgressUpdate(GetParam().value);
  EXPECT_FLOAT_EQ(Screen().levelProgressImage->FillAmount(), GetParam().value);
  EXPECT_EQ(Screen().levelProgressText->GetText(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, ProgressTextTest,
                         ::testing::Values(TextCase{0.574f, "57%"}, TextCase{0.125f, "12%"}, TextCase{0.375f, "38%"},
                                           TextCase{1.0f, "100%"}),
                         ExpectedTextName);

TEST_F(GameUiTest, TopBarTexts) {
  Screen().OnCoinUpdate(MyCurrency::IdleCurrency(1500.0));
  Screen().UpdateNumberOfInsectText(12);
  Screen().UpdateLevelText(7);
  EXPECT_EQ(Screen().cashText->GetText(), MyCurrency::IdleCurrency(1500.0).ToStringInCurrency());
  EXPECT_EQ(Screen().numberOfBugs->GetText(), "12");
  EXPECT_EQ(Screen().levelNumberText->GetText(), "Level 7");
}

TEST_F(GameUiTest, CashIconShakesOnceAtATimeAndComesBackStraight) {
  Bind();
  Screen().HighLightCashIcon();
  // Taken with the first shake running, so an unchanged count after the second call means that no
  // second shake was started on top of it.
  const std::size_t routines = engine.Routines().Count();
  Screen().HighLightCashIcon();
  EXPECT_EQ(engine.Routines().Count(), routines);
  Frames(2);
  EXPECT_NE(Screen().cashIcon->LocalRotation(), engine::Quaternion::Identity());
  Seconds(0.5);
  EXPECT_FALSE(Screen().cashIconShake.IsRunning());
  EXPECT_EQ(Screen().cashIcon->LocalRotation(), engine::Quaternion::Identity());
}

TEST_F(GameUiTest, LevelFinishedSwapsThePanels) {
  auto capture = std::make_shared<engine::CaptureLogSink>();
  // The sink is attached only around the call under test and removed right after, so it holds that
  // call's lines and does not stay registered for later tests.
  engine::Log::AddSink(capture);
  Screen().OnGameFinished(info);
  engine::Log::RemoveSink(capture);
  EXPECT_TRUE(capture->Has(engine::LogLevel::Error, "On Level finished"));
  EXPECT_FALSE(Screen().gameplatScreen->ActiveSelf());
  EXPECT_TRUE(Screen().levelCompletedScreen->ActiveSelf());
}

TEST_F(GameUiTest, SettingsButtonOpensTheSettingsWithAClick) {
  // The click sound is checked at the end, so sound is switched on here instead of relying on its
  // current state.
  FxManager::isSoundOn() = true;
  ASSERT_FALSE(Settings().gameObject().ActiveSelf());
  Tap(*Screen().settingBtn);
  EXPECT_TRUE(Settings().gameObject().ActiveSelf());
  EXPECT_TRUE(ui.fxManager->buttonSound->IsPlaying());
}

// Each game-specific icon (the insect on the top bar and on the number button, the extra track's
// person) shows the running game's art alone, at every load; a game without art shows none.
TEST_F(GameUiTest, EachLoadShowsTheRunningGamesArtOnTheIcons) {
  Bind({.type = GameType::Bug_game});
  ASSERT_EQ(Screen().gameIcons.size(), 4u) << "the top bar, two buttons and the level-complete card";
  // The screen is already bound to the first game, so the loop covers a reload of the same game
  // and then two changes. Each change must hide the art of the game before it.
  for (GameType game : {GameType::Bug_game, GameType::FliesGame, GameType::Termite_game}) {
    info.gameType = game;
    Screen().StartGame(info);
    for (const auto& icon : Screen().gameIcons) {
      int shown = 0;
      for (const auto& [type, art] : icon->variants) {
        EXPECT_EQ(art->ActiveSelf(), type == game) << icon->gameObject().Name() << " " << GameTypeName(type);
        shown += art->ActiveSelf() ? 1 : 0;
      }
      // An icon need not have art for every game, so the expected total is 1 only if a variant for
      // this game exists. The total also catches an icon that lists the same game twice and shows
      // both.
      const bool hasArt = std::any_of(icon->variants.begin(), icon->variants.end(),
                                      [game](const auto& variant) { return variant.first == game; });
      EXPECT_EQ(shown, hasArt ? 1 : 0) << icon->gameObject().Name();
    }
  }
}

// The tutorial's hint rises and sinks about its place while it shows, and is back in place when
// it hides after the first purchase.
TEST_F(GameUiTest, TheTutorialHintBobsAboutItsPlace) {
  Bind({.numberValue = 1});
  auto& hint = static_cast<engine::RectTransform&>(Screen().tutorialObject->transform());
  // Both extremes start from the current height, so they are valid even before the first sample.
  float lowest = hint.AnchoredPosition().y, highest = lowest;
  for (int frame = 0; frame < 90; ++frame) {
    Frames(1);
    lowest = std::min(lowest, hint.AnchoredPosition().y);
    highest = std::max(highest, hint.AnchoredPosition().y);
  }
  // Hiding puts the hint back in place, which makes the height read next the reference for the
  // samples taken while it moved.
  Screen().tutorialObject->SetActive(false);
  const float place = hint.AnchoredPosition().y;
  EXPECT_GT(highest - place, 5);
  EXPECT_GT(place - lowest, 5);
  // With a place of 100 and samples from 92 to 108 the midpoint is 100 and passes. A hint that
  // crept upward would shift the midpoint by more than the 1 unit allowed.
  EXPECT_NEAR((highest + lowest) / 2, place, 1) << "about its place, not drifting";
  Frames(10);
  EXPECT_FLOAT_EQ(hint.AnchoredPosition().y, place) << "still while hidden";
}

// The settings card pops in each time the panel opens, also with the game paused under it.
TEST_F(GameUiTest, TheSettingsCardPopsInEachTimeItOpens) {
  Bind();
  // The card is reached as the parent of the sound button, so this test depends on that button
  // staying a direct child of the card.
  engine::Transform& card = *Settings().soundData.button->gameObject().transform().Parent();
  // With the time scale at 0, an animation driven by scaled time would never move, and the card
  // would stay small.
  engine.SetTimeScale(0);
  // The second round shows that the pop starts afresh after Hide, and that the card does not
  // simply remain at its full size.
  for (int opening = 0; opening < 2; ++opening) {
    Settings().Display();
    Frames(1);
    EXPECT_LT(card.LocalScale().x, 1) << "opening " << opening;
    Seconds(0.3);
    EXPECT_FLOAT_EQ(card.LocalScale().x, 1) << "opening " << opening;
    Settings().Hide();
  }
}

}  // namespace
}  // namespace nibblewick::testing
