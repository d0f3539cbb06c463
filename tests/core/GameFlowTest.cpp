// The game flow with no screens: the real manager and logic base over a recording view and a
// recording feedback. This executable links the core library alone, so it only builds while
// the flow needs nothing of the UI layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestGameData.h"
#include "TestGameLogic.h"
#include "core/GameFeedback.h"
#include "core/GameManager.h"
#include "core/GameView.h"
#include "engine/Engine.h"
#include "engine/flow/FixedStepDriver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "persistence/DataManager.h"

namespace nibblewick::testing {
namespace {

using MyCurrency::IdleCurrency;
using Lines = std::vector<std::string>;

// The flow's calls as short lines, in order; the frequent ones (progress, coins, loading bar)
// only as their latest value.
class RecordingView : public GameView {
 public:
  static constexpr engine::Vector3 kCoinTarget{300, 900, 0};

  Lines calls;
  float progress = -1;
  IdleCurrency coins;
  int highlights = 0;
  engine::Event<> nextLevel;

  void ShowLoading() override { calls.push_back("loading shown"); }
  void UpdateLoadingProgress(float /*progress*/, bool /*force*/) override {}
  void HideLoading() override { calls.push_back("loading hidden"); }
  void ShowGameplayScreen() override { calls.push_back("gameplay screen"); }
  void ShowGameplayPanel() override { calls.push_back("gameplay panel"); }
  void SetGameData(const GameInfo& info) override { calls.push_back("data " + info.gameName); }
  void StartGame(const GameInfo& info) override { calls.push_back("start " + info.gameName); }
  void ShowLevelNumber(int level) override { calls.push_back("level " + std::to_string(level)); }
  void ShowInsectCount(int insects) override { calls.push_back("insects " + std::to_string(insects)); }
  void ShowProgress(float value) override { progress = value; }
  void ShowCoins(const IdleCurrency& total) override { coins = total; }
  void HighlightCashIcon() override { ++highlights; }
  void ShowOfflineEarnings(const MyCurrency::IdleCurrency& amount) override {
    calls.push_back("away " + amount.ToStringInCurrency());
  }
  void ShowLevelComplete(const GameInfo& info) override { calls.push_back("complete " + info.gameName); }
  engine::Event<>& NextLevelRequested() override { return nextLevel; }
  // The world's x and y as canvas units: enough to see where a coin starts.
  engine::Vector2 CanvasPosition(const engine::Camera& /*camera*/, engine::Vector3 world) const override {
    return {world.x, world.y};
  }
  engine::Vector3 CoinFlightTarget() const override { return kCoinTarget; }
};

class RecordingFeedback : public GameFeedback {
 public:
  Lines played;
  bool soundOn = true;

  bool IsSoundOn() const override { return soundOn; }
  void PlayBtnClickedSound() override { played.push_back("click"); }
  void PlayAchivementSound() override { played.push_back("achievement"); }
  void PlayCoinSound() override { played.push_back("coin"); }
  void PlayHapticLite() override { played.push_back("haptic lite"); }
  void PlayHapticMedium() override { played.push_back("haptic medium"); }
  void PlayHapticHeavy() override { played.push_back("haptic heavy"); }
};

const Lines kFirstLoad = {"loading shown",  "gameplay panel", "data Bug Game", "level 1",
                          "start Bug Game", "insects 1",      "loading hidden"};

class GameFlowTest : public TwoGamesTest {
 protected:
  static constexpr int kTermiteScene = 1;
  static constexpr int kBugScene = 2;

  // The game's long-lived root (manager, view, feedback, coin template) kept across loads, and
  // two mini-game scenes of parts pieces each; returns once the first level is playable.
  void Launch(int parts = 2) {
    RegisterTestMiniGame(engine_->Scenes(), kTermiteScene, GameType::Termite_game, parts);
    RegisterTestMiniGame(engine_->Scenes(), kBugScene, GameType::Bug_game, parts);
    engine::GameObject& root =
        engine_->Scenes().ActiveScene().CreateObject("Game", std::make_shared<engine::RectTransform>());
    root.SetActive(false);  // the manager reads its records when it wakes
    view_ = &root.AddComponent<RecordingView>();
    feedback_ = &root.AddComponent<RecordingFeedback>();
    manager_ = &root.AddComponent<GameManager>();
    manager_->UIHandler = *view_;
    manager_->fxManager = *feedback_;
    manager_->coinTemplate = CoinTemplate(root);
    manager_->gameInfos = TestGameInfos(kTermiteScene, kBugScene);
    engine_->DontDestroyOnLoad(root);
    root.SetActive(true);
    WaitForLoad();
  }

  // An inactive flying coin with a child text, as the manager copies it.
  static engine::RectTransform& CoinTemplate(engine::GameObject& root) {
    engine::GameObject& coin = root.CreateChild("Coin");
    coin.CreateChild("Amount").AddComponent<engine::Text>();
    coin.SetActive(false);
    return static_cast<engine::RectTransform&>(coin.transform());
  }

  void WaitForLoad() {
    Frames(1);
    ASSERT_TRUE(RunUntil([&] { return !manager_->IsLoading(); }, 600));
  }
  void Frames(int n) { engine::FixedStepDriver(*engine_).RunFrames(n); }
  void Seconds(double s) { engine::FixedStepDriver(*engine_).RunSeconds(s); }
  bool RunUntil(const std::function<bool()>& stop, int frames = 36000) {
    return engine::FixedStepDriver(*engine_).RunUntil(stop, frames);
  }
  TestGameLogic& Logic() { return static_cast<TestGameLogic&>(*manager_->gameLogic()); }
  IdleCurrency Coins() { return manager_->totalGameCoin()->Value(); }
  // The calls since the given count of calls.
  Lines CallsSince(std::size_t count) const {
    return {view_->calls.begin() + static_cast<long>(count), view_->calls.end()};
  }

  std::unique_ptr<engine::Engine> engine_ = std::make_unique<engine::Engine>(7);
  RecordingView* view_ = nullptr;
  RecordingFeedback* feedback_ = nullptr;
  GameManager* manager_ = nullptr;
};

TEST_F(GameFlowTest, ALevelPlaysToCompletionAndTheNextLevelLoadsTheNextGame) {
  Launch();
  EXPECT_EQ(view_->calls, kFirstLoad);
  EXPECT_TRUE(view_->coins == IdleCurrency(60));

  ASSERT_TRUE(RunUntil([&] { return Logic().isGameOver; }));
  EXPECT_EQ(CallsSince(kFirstLoad.size()), Lines{"complete Bug Game"});
  EXPECT_FLOAT_EQ(view_->progress, 1);
  // The first bite's coin has landed; the last bite's is still in flight.
  EXPECT_EQ(feedback_->played, (Lines{"coin", "achievement", "haptic medium"}));
  EXPECT_EQ(manager_->levelNum().Value(), 2);

  const std::size_t beforeNext = view_->calls.size();
  feedback_->played.clear();
  view_->nextLevel.Raise();
  WaitForLoad();
  EXPECT_EQ(CallsSince(beforeNext),
            (Lines{"gameplay screen", "gameplay panel", "loading shown", "gameplay panel", "data Termite Game",
                   "level 2", "start Termite Game", "insects 1", "loading hidden"}));
  EXPECT_EQ(feedback_->played, Lines{"click"});
  EXPECT_EQ(manager_->currentGameInfo()->gameType, GameType::Termite_game);
  EXPECT_FLOAT_EQ(view_->progress, 0);
}

// The manager listens to the next-level request once per completion: a second request in the
// new level loads nothing.
TEST_F(GameFlowTest, ASecondNextLevelRequestLoadsNothing) {
  Launch();
  ASSERT_TRUE(RunUntil([&] { return Logic().isGameOver; }));
  view_->nextLevel.Raise();
  WaitForLoad();
  const std::size_t loaded = view_->calls.size();
  view_->nextLevel.Raise();
  Frames(10);
  EXPECT_EQ(CallsSince(loaded), Lines{});
  EXPECT_FALSE(manager_->IsLoading());
  EXPECT_EQ(manager_->levelNum().Value(), 2);
}

// The level number a frame reads from the manager is the stored one: read from a save at start,
// and grown with the store at each completion.
TEST_F(GameFlowTest, TheManagersLevelNumberFollowsTheStore) {
  DataManager::SetInt("level_number", 7);
  Launch();
  EXPECT_EQ(manager_->LevelNumber(), 7);
  for (int completed = 1; completed <= 2; ++completed) {
    ASSERT_TRUE(RunUntil([&] { return Logic().isGameOver; }));
    EXPECT_EQ(manager_->LevelNumber(), 7 + completed);
    EXPECT_EQ(DataManager::GetInt("level_number", 0), 7 + completed);
    view_->nextLevel.Raise();
    WaitForLoad();
  }
}

TEST_F(GameFlowTest, TheBoundLogicReachesTheManagerAndTheFeedbackThroughItsBase) {
  Launch();
  TestGameLogic& logic = Logic();
  EXPECT_EQ(logic.Manager(), manager_);
  EXPECT_EQ(logic.gameInfo, manager_->currentGameInfo());
  EXPECT_EQ(logic.numberData, &manager_->currentGameInfo()->gameDataWrapper->numberData);
  for (const bool on : {true, false}) {
    feedback_->soundOn = on;
    EXPECT_EQ(logic.IsSoundOn(), on);
  }
  logic.PlayHapticLite();
  logic.PlayHapticMedium();
  logic.PlayHapticHeavy();
  EXPECT_EQ(feedback_->played, (Lines{"haptic lite", "haptic medium", "haptic heavy"}));

  // A logic nobody bound has no manager, no sound and vibrates nothing.
  auto& unbound = engine_->CreateObject("Unbound").AddComponent<TestGameLogic>(GameType::Bug_game, 1);
  EXPECT_EQ(unbound.Manager(), nullptr);
  feedback_->soundOn = true;
  EXPECT_FALSE(unbound.IsSoundOn());
  unbound.PlayHapticHeavy();
  EXPECT_EQ(feedback_->played.size(), 3u);
}

// A reward is credited and shown at once; the coin starts where the view places the bite and
// flies to the view's target; its landing sounds and highlights. A second reward within 1 s
// sounds and highlights at once.
TEST_F(GameFlowTest, ARewardIsShownAtOnceAndItsCoinLandsOnTheViewsTarget) {
  Launch(1000);
  Logic().isGameOver = true;  // no bites of its own in between
  manager_->lastTimeAnimationDone = -100;
  engine::GameObject& layer = *manager_->coinTemplate->gameObject().Parent();
  const int idle = layer.ChildCount();
  const IdleCurrency start = Coins();

  Logic().onCoinRewardReceived.Raise({120, -40, 0}, IdleCurrency(5));
  EXPECT_TRUE(view_->coins == start + IdleCurrency(5));
  ASSERT_EQ(layer.ChildCount(), idle + 1);
  auto& coin = static_cast<engine::RectTransform&>(layer.Child(idle).transform());
  EXPECT_EQ(coin.AnchoredPosition(), (engine::Vector2{120, -40}));
  EXPECT_EQ(coin.gameObject().GetComponentInChildren<engine::Text>()->GetText(), "+5");
  EXPECT_EQ(view_->highlights, 0);
  const float startDistance = engine::Vector3::Distance(coin.LocalPosition(), RecordingView::kCoinTarget);

  Seconds(0.3);
  Logic().onCoinRewardReceived.Raise({0, 0, 0}, IdleCurrency(5));
  EXPECT_EQ(view_->highlights, 1);
  EXPECT_EQ(feedback_->played, Lines{"coin"});
  Seconds(0.45);  // 0.75 s of the 0.8 s flight
  EXPECT_LT(engine::Vector3::Distance(coin.LocalPosition(), RecordingView::kCoinTarget), 0.1f * startDistance);

  ASSERT_TRUE(RunUntil([&] { return layer.ChildCount() == idle; }, 60));
  EXPECT_EQ(view_->highlights, 2);
  EXPECT_EQ(feedback_->played, (Lines{"coin", "coin"}));
  EXPECT_TRUE(view_->coins == start + IdleCurrency(10));
}

}  // namespace
}  // namespace nibblewick::testing
