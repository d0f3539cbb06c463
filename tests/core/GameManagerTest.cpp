// The level cycle through the real manager and screens: first run, play order, completion,
// clearing, restarts, rewards and pausing.
#include <gtest/gtest.h>

#include "../persistence/CommitLogStore.h"
#include "GameFixture.h"
#include "engine/diagnostics/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/OpenPreferencesStore.h"

#include <unistd.h>

#include <filesystem>

namespace nibblewick::testing {
namespace {

using MyCurrency::IdleCurrency;

TEST_F(GameTest, FirstRunLoadsTheLowestOrderWithLevel1AndAStartedEvent) {
  Launch();
  EXPECT_EQ(Manager().levelIndex().Value(), 0);
  EXPECT_EQ(Manager().levelNum().Value(), 1);
  EXPECT_EQ(Manager().currentGameInfo()->gameType, GameType::Bug_game);
  EXPECT_EQ(Screen().levelNumberText->GetText(), "Level 1");
  EXPECT_TRUE(Coins() == IdleCurrency(60));
  // Reward: earning 10 x multiplier 2 ^ (1 insect).
  EXPECT_DOUBLE_EQ(Logic().coinRewardPerBite().RealValue(), 20);
  Run(2);
  EXPECT_TRUE(HasEvent("bug_game_started"));
}

TEST_F(GameTest, StoredIndexPastTheEndIsRewrittenTo0) {
  DataManager::SetInt("level_index", 7);
  Launch();
  EXPECT_EQ(Manager().levelIndex().Value(), 0);
  EXPECT_EQ(DataManager::GetInt("level_index", -1), 0);
  EXPECT_FALSE(DataManager::HasKey("level_index.corrupt"));
  EXPECT_EQ(Manager().currentGameInfo()->gameType, GameType::Bug_game);
}

TEST_F(GameTest, LevelNumberAtTheEndOfIntIsKeptAsideAndPlayStartsAtLevel1) {
  DataManager::SetInt("level_number", 2147483647);
  Launch();
  EXPECT_EQ(Manager().levelNum().Value(), 1);
  EXPECT_EQ(DataManager::GetString("level_number.corrupt"), "2147483647");
}

TEST_F(GameTest, TheManagerTicksTheLogicOncePerFrame) {
  Launch();
  const int before = Logic().Ticks();
  Run(1);
  EXPECT_EQ(Logic().Ticks() - before, 60);
}

TEST_F(GameTest, CompletionAdvancesClearsAndTheNextLevelButtonLoadsTheNextGame) {
  Launch(2);
  DataManager::SetInt("Bug_game_number_level", 3);  // progress that completion must clear
  ASSERT_TRUE(RunUntil([&] { return Logic().isGameOver; }));
  EXPECT_FALSE(Screen().gameplatScreen->ActiveSelf());
  EXPECT_TRUE(Screen().levelCompletedScreen->ActiveSelf());
  EXPECT_EQ(Screen().levelTextOnLevelFinish->GetText(), "Level 1");
  EXPECT_EQ(DataManager::GetInt("level_index", -1), 1);
  EXPECT_EQ(DataManager::GetInt("level_number", -1), 2);
  EXPECT_FALSE(DataManager::HasKey("Bug_gametotalGameCoin"));
  EXPECT_FALSE(DataManager::HasKey("Bug_game_number_level"));
  EXPECT_EQ(std::count(haptics_->played.begin(), haptics_->played.end(), engine::HapticPattern::MediumImpact), 1);

  ASSERT_TRUE(Screen().nextLevelBtn->Click());
  WaitForLoad();
  EXPECT_EQ(Manager().currentGameInfo()->gameType, GameType::Termite_game);
  EXPECT_EQ(Screen().levelNumberText->GetText(), "Level 2");
  EXPECT_TRUE(Screen().gameplatScreen->ActiveSelf());
  EXPECT_FALSE(Screen().levelCompletedScreen->ActiveSelf());

  ASSERT_TRUE(RunUntil([&] { return Logic().isGameOver; }));
  Run(2);
  EXPECT_TRUE(HasEvent("termite_game_completed"));
  ASSERT_TRUE(Screen().nextLevelBtn->Click());
  WaitForLoad();
  // Past the last record the cycle wraps to the first, with fresh coins and tracks.
  EXPECT_EQ(Manager().levelIndex().Value(), 0);
  EXPECT_EQ(Manager().currentGameInfo()->gameType, GameType::Bug_game);
  EXPECT_EQ(Screen().levelNumberText->GetText(), "Level 3");
  EXPECT_TRUE(Coins() == IdleCurrency(60));
  EXPECT_EQ(Manager().currentGameInfo()->gameDataWrapper->numberData.level, 0);
}

TEST_F(GameTest, ARestartOverTheSameDataDirResumesTheGameWithItsCoinsAndProgress) {
  const auto dataDir = std::filesystem::temp_directory_path() / ("nw-restart-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dataDir);
  DataManager::InstallStore(platform::OpenPreferencesStore(dataDir));
  Launch(50);
  ASSERT_TRUE(RunUntil([&] { return Logic().Eaten() >= 3; }));
  Run(1);  // let the last flying coin land
  const IdleCurrency coins = Coins();
  EXPECT_TRUE(coins > IdleCurrency(60));
  engine_->SetApplicationPaused(true);
  const int eaten = Logic().Eaten();
  engine_.reset();
  DataManager::InstallStore(platform::OpenPreferencesStore(dataDir));  // closes and reopens the file
  Launch(50);
  EXPECT_EQ(Manager().currentGameInfo()->gameType, GameType::Bug_game);
  EXPECT_TRUE(Coins() == coins);
  EXPECT_EQ(Logic().Eaten(), eaten);
  engine_.reset();
  std::filesystem::remove_all(dataDir);
}

TEST_F(GameTest, PausingSavesDuringPlayButNotOnTheLevelCompleteScreen) {
  Launch(2);
  engine_->SetApplicationPaused(true);
  EXPECT_EQ(Logic().Saves(), 1);
  ASSERT_TRUE(RunUntil([&] { return Logic().isGameOver; }));
  engine_->SetApplicationPaused(true);
  EXPECT_EQ(Logic().Saves(), 1);
}

// The reward is stored at once; the coin that flies for 0.8 s is a picture, at most one a
// second: a reward exactly 1.0 s after the last start flies, one at 0.999 s does not.
TEST_F(GameTest, RewardsAreStoredAtOnceAndACoinFliesForAPictureAtMostOncePerSecond) {
  Launch(1000);
  Manager().lastTimeAnimationDone = -100;
  engine::GameObject& coins = *Manager().coinTemplate->gameObject().Parent();
  const int idle = coins.ChildCount();
  const IdleCurrency start = Coins();
  const IdleCurrency reward(5);
  Logic().onCoinRewardReceived.Raise({0, 0, 0}, reward);
  EXPECT_TRUE(Coins() == start + reward);
  EXPECT_EQ(coins.ChildCount(), idle + 1);
  EXPECT_EQ(Manager().lastTimeAnimationDone, engine_->Time().time);
  Run(0.3);
  Logic().onCoinRewardReceived.Raise({0, 0, 0}, reward);  // within 1 s: no second coin
  EXPECT_TRUE(Coins() == start + reward + reward);
  EXPECT_EQ(coins.ChildCount(), idle + 1);
  Run(0.45);  // 0.75 s into the flight
  EXPECT_EQ(coins.ChildCount(), idle + 1);
  Run(0.1);
  EXPECT_EQ(coins.ChildCount(), idle);
  EXPECT_TRUE(Coins() == start + reward + reward);  // the landing credits nothing more

  for (const auto& [sinceStart, flies] : {std::pair{0.999, false}, std::pair{1.0, true}}) {
    SCOPED_TRACE(sinceStart);
    Manager().lastTimeAnimationDone = engine_->Time().time - sinceStart;
    const double lastStart = Manager().lastTimeAnimationDone;
    Logic().onCoinRewardReceived.Raise({0, 0, 0}, reward);
    EXPECT_EQ(Manager().lastTimeAnimationDone != lastStart, flies);
    EXPECT_EQ(coins.ChildCount(), idle + (flies ? 1 : 0));
  }
}

// A purchase through the real screen and manager: the price, the track's level, value and price
// and the new creature are one commit.
TEST_F(GameTest, APurchaseIsOneCommit) {
  auto* store = new CommitLogStore();
  DataManager::InstallStore(std::unique_ptr<engine::PreferencesStore>(store));
  Launch(1000);
  Manager().AddCoin();
  store->commits.clear();
  ASSERT_TRUE(Screen().numberBtn->button->Click());
  ASSERT_EQ(store->commits.size(), 1u);
  const auto& commit = store->commits.front();
  for (const char* key : {"Bug_gametotalGameCoin", "Bug_game_number_level", "Bug_game_number_value",
                          "Bug_game_number_previousUpgradeCost"}) {
    EXPECT_NE(std::find(commit.begin(), commit.end(), key), commit.end()) << key;
  }
  EXPECT_EQ(Manager().currentGameInfo()->gameDataWrapper->numberData.level, 1);
}

// The counters and the cleared game's coins and tracks are one commit, and the next level starts
// with its own starting coins.
TEST_F(GameTest, ALevelCompletionIsOneCommitAndTheNextLevelStartsFresh) {
  auto* store = new CommitLogStore();
  DataManager::InstallStore(std::unique_ptr<engine::PreferencesStore>(store));
  Launch(2);
  Manager().AddCoin();
  ASSERT_TRUE(Screen().numberBtn->button->Click());
  ASSERT_TRUE(RunUntil([&] { return Logic().isGameOver; }));
  const auto completions = store->CommitsOf("level_number");
  ASSERT_EQ(completions.size(), 1u);
  for (const char* key : {"level_index", "Bug_gametotalGameCoin", "Bug_game_number_level"}) {
    EXPECT_NE(std::find(completions[0].begin(), completions[0].end(), key), completions[0].end()) << key;
  }
  ASSERT_TRUE(Screen().nextLevelBtn->Click());
  WaitForLoad();
  EXPECT_TRUE(Coins() == IdleCurrency(60));
  EXPECT_EQ(Manager().currentGameInfo()->gameDataWrapper->numberData.level, 0);
}

// In the frame after the next-level tap the gameplay panel shows, still bound to the cleared
// game: a tap on it buys nothing, and the cleared game gets no coins back.
TEST_F(GameTest, ATapInTheFrameAfterNextLevelBuysNothing) {
  Launch(2);
  ASSERT_TRUE(RunUntil([&] { return Logic().isGameOver; }));
  ASSERT_TRUE(Screen().nextLevelBtn->Click());
  Screen().numberBtn->button->Click();
  WaitForLoad();
  EXPECT_FALSE(DataManager::HasKey("Bug_gametotalGameCoin"));
  EXPECT_FALSE(DataManager::HasKey("Bug_game_number_level"));
  EXPECT_TRUE(Coins() == IdleCurrency(60));
}

// A pause between binding the next logic and restoring its level must not store the empty level.
TEST_F(GameTest, APauseDuringALoadSavesNothing) {
  Launch();
  const BaseGameLogic* first = Manager().gameLogic();
  Manager().NextGame();
  ASSERT_TRUE(RunUntil([&] { return Manager().gameLogic() != nullptr && Manager().gameLogic() != first; }, 600));
  ASSERT_TRUE(Manager().IsLoading());
  engine_->SetApplicationPaused(true);
  EXPECT_EQ(Logic().Saves(), 0);
  WaitForLoad();
  engine_->SetApplicationPaused(true);
  EXPECT_EQ(Logic().Saves(), 1);
}

TEST_F(GameTest, DamagedSavedCoinsAreKeptAsideAndTheGameStarts) {
  DataManager::SetString("Bug_gametotalGameCoin", "lots-of-coins");
  engine::ScopedLogCapture log;
  Launch();
  EXPECT_TRUE(Coins() == IdleCurrency(60));
  EXPECT_EQ(DataManager::GetString("Bug_gametotalGameCoin.corrupt", ""), "lots-of-coins");
  EXPECT_TRUE(log.Sink().HasContaining(engine::LogLevel::Error, "Bug_gametotalGameCoin"));
}

TEST_F(GameTest, DebugActionsAddCoinsAndSkipToTheNextGame) {
  Launch();
  const IdleCurrency before = Coins();
  Manager().AddCoin();
  EXPECT_TRUE(Coins() == before + IdleCurrency(10000, 10));
  Manager().NextGame();
  WaitForLoad();
  EXPECT_EQ(Manager().currentGameInfo()->gameType, GameType::Termite_game);
  EXPECT_EQ(Manager().levelIndex().Value(), 1);
  EXPECT_EQ(Manager().levelNum().Value(), 2);
}

// The developer's skip key moves exactly one level on, in a level and on the level-complete card,
// and the level reached starts fresh: the skipped level leaves no progress to resume later.
TEST_F(GameTest, TheSkipKeyMovesExactlyOneLevelOnIntoAFreshGame) {
  Launch(2);
  Manager().AddCoin();
  ASSERT_TRUE(Screen().numberBtn->button->Click());  // progress of the level to skip
  Manager().SkipLevel();
  WaitForLoad();
  EXPECT_EQ(Manager().currentGameInfo()->gameType, GameType::Termite_game);
  EXPECT_EQ(Manager().levelIndex().Value(), 1);
  EXPECT_EQ(Manager().levelNum().Value(), 2);
  EXPECT_FALSE(DataManager::HasKey("Bug_gametotalGameCoin"));
  EXPECT_FALSE(DataManager::HasKey("Bug_game_number_level"));

  ASSERT_TRUE(RunUntil([&] { return Logic().isGameOver; }));
  Manager().SkipLevel();  // on the card: the next level, not the one after it
  WaitForLoad();
  EXPECT_EQ(Manager().currentGameInfo()->gameType, GameType::Bug_game);
  EXPECT_EQ(Manager().levelIndex().Value(), 0);
  EXPECT_EQ(Manager().levelNum().Value(), 3);
  EXPECT_TRUE(Coins() == IdleCurrency(60));
  EXPECT_EQ(Manager().currentGameInfo()->gameDataWrapper->numberData.level, 0);
  EXPECT_TRUE(Screen().gameplatScreen->ActiveSelf());
  EXPECT_FALSE(Screen().levelCompletedScreen->ActiveSelf());
}

TEST_F(GameTest, ASecondManagerRefusesToRun) {
  Launch();
  engine::ScopedLogCapture log;
  engine::GameObject& other = engine_->CreateObject("other");
  other.AddComponent<GameManager>();
  EXPECT_TRUE(log.Sink().Has(engine::LogLevel::Error, "Alread have instance "));
  EXPECT_NE(GameManager::Instance(), other.GetComponent<GameManager>());
}

}  // namespace
}  // namespace nibblewick::testing
