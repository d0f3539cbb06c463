// Earnings while away: the income of a level's last minutes, the payment for the time away
// (at least a minute, at the set share, up to the cap; nothing for a clock set back, another
// level or a damaged record), paid once through the coin total and shown; on the real manager
// with a fake wall clock.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../persistence/CommitLogStore.h"
#include "GameFixture.h"
#include "StoreFixture.h"
#include "core/IncomeWindow.h"
#include "core/OfflineEarnings.h"
#include "engine/diagnostics/Log.h"
#include "persistence/DataManager.h"
#include "ui/PopupManager.h"

namespace nibblewick::testing {
namespace {

using MyCurrency::IdleCurrency;

::testing::AssertionResult SameAmount(const IdleCurrency& actual, double expected) {
  if (std::abs(actual.RealValue() - expected) <= 1e-9 * std::max(1.0, expected)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual.RealValue() << " is not " << expected;
}

TEST(IncomeWindowTest, AveragesTheLastFiveMinutesOfPlay) {
  IncomeWindow window;
  window.Begin(1000);
  EXPECT_TRUE(SameAmount(window.CoinsPerSecond(1000), 0)) << "no time played yet";
  for (int s = 0; s < 60; ++s) window.Add(1000 + s + 0.5, IdleCurrency(2));
  EXPECT_TRUE(SameAmount(window.CoinsPerSecond(1060), 2)) << "a level shorter than the window: since its start";
  for (int s = 60; s < 600; ++s) window.Add(1000 + s + 0.5, IdleCurrency(2));
  for (int s = 600; s < 900; ++s) window.Add(1000 + s + 0.5, IdleCurrency(5));
  EXPECT_TRUE(SameAmount(window.CoinsPerSecond(1900), 5)) << "the older income has left the window";
  EXPECT_TRUE(SameAmount(window.CoinsPerSecond(1900 + 1000), 0)) << "nothing earned for longer than the window";
  window.Begin(5000);
  EXPECT_TRUE(SameAmount(window.CoinsPerSecond(5100), 0)) << "a new level starts empty";
}

class OfflineEarningsTest : public StoreTest {
 protected:
  ~OfflineEarningsTest() override { OfflineEarnings::Settings() = OfflineEarningsSettings{}; }

  // Leaves level 3 of the bug game after 100 s of play at `income` coins a second.
  void LeaveAt(double wallSeconds, double income = 10) {
    OfflineEarnings earnings;
    earnings.BeginLevel(0);
    for (int s = 0; s < 100; ++s) earnings.OnReward(s, IdleCurrency(income));
    earnings.Leave(GameType::Bug_game, 3, 100, wallSeconds);
  }
  IdleCurrency ReturnAt(double wallSeconds, int levelNumber = 3) {
    return OfflineEarnings().Return(GameType::Bug_game, levelNumber, wallSeconds);
  }
  engine::ScopedLogCapture log_;
};

TEST_F(OfflineEarningsTest, TheTimeAwayPaysItsShareOfTheIncomeUpToTheCap) {
  struct Case {
    const char* label;
    double away;  // wall seconds between leaving and returning
    OfflineEarningsSettings settings;
    double paid;
  };
  const double start = 1.7e9;
  const Case cases[] = {
      {"an hour at half rate", 3600, {}, 10 * 3600 * 0.5},
      {"exactly a minute", 60, {}, 10 * 60 * 0.5},
      {"just under a minute", 59.9, {}, 0},
      {"ten hours, capped at two", 36000, {}, 10 * 7200 * 0.5},
      {"a clock that jumps years ahead pays the cap only", 3e8, {}, 10 * 7200 * 0.5},
      {"a clock set back", -3600, {}, 0},
      {"switched off", 3600, {false, 0.5, 2}, 0},
      {"the whole income, capped at one hour", 36000, {true, 1, 1}, 10 * 3600},
      {"a rate of nothing", 3600, {true, 0, 2}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    OfflineEarnings::Settings() = c.settings;
    LeaveAt(start);
    EXPECT_TRUE(SameAmount(ReturnAt(start + c.away), c.paid));
    EXPECT_FALSE(DataManager::HasKey(OfflineEarnings::kKey)) << "forgotten, paid or not";
    EXPECT_TRUE(SameAmount(ReturnAt(start + c.away + 3600), 0)) << "paid once";
  }
}

TEST_F(OfflineEarningsTest, AnotherLevelACompletedLevelOrADamagedRecordPaysNothing) {
  LeaveAt(0);
  EXPECT_TRUE(SameAmount(ReturnAt(3600, 4), 0)) << "the record of level 3, back in level 4";
  LeaveAt(0);
  OfflineEarnings::Forget();  // the level completed before the player left
  EXPECT_TRUE(SameAmount(ReturnAt(3600), 0));

  const std::string key(OfflineEarnings::kKey);
  struct Damage {
    const char* label;
    void (*store)(const std::string& key);
  };
  const Damage damages[] = {
      {"not JSON", [](const std::string& k) { DataManager::SetString(k, "{not json"); }},
      {"a number", [](const std::string& k) { DataManager::SetInt(k, 5); }},
      {"a negative income",
       [](const std::string& k) {
         DataManager::SetString(k, R"({"gameType":1,"levelNumber":3,"coinsPerSecond":-10,"leftAt":0})");
       }},
      {"income as text",
       [](const std::string& k) {
         DataManager::SetString(k, R"({"gameType":1,"levelNumber":3,"coinsPerSecond":"10","leftAt":0})");
       }},
      {"no time of leaving",
       [](const std::string& k) {
         DataManager::SetString(k, R"({"gameType":1,"levelNumber":3,"coinsPerSecond":10})");
       }},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.label);
    DataManager::DeleteKey(key + ".corrupt");
    log_.Sink().Clear();
    d.store(key);
    EXPECT_TRUE(SameAmount(ReturnAt(3600), 0));
    EXPECT_FALSE(DataManager::HasKey(key));
    EXPECT_TRUE(DataManager::HasKey(key + ".corrupt"));
    EXPECT_TRUE(log_.Sink().HasContaining(engine::LogLevel::Error, key));
  }
}

// The level's income is what its bites paid per second of play; the fixture's bug game pays
// 40 coins a bite (earning 10, doubled per insect, two insects).
class AwayFromTheGameTest : public GameTest {
 protected:
  // Plays the bug game until three bites were paid and leaves it (the app paused) at 1000 s.
  IdleCurrency PlayAndLeave() {
    Launch(50);
    EXPECT_TRUE(RunUntil([&] { return Logic().Eaten() >= 3; }));
    wallSeconds = 1000;
    engine_->SetApplicationPaused(true);
    return Coins();
  }
  // The stored income of the level left.
  double StoredIncome() {
    const std::string record = DataManager::GetString(OfflineEarnings::kKey);
    const std::size_t at = record.find("\"coinsPerSecond\":");
    return at == std::string::npos ? -1 : std::stod(record.substr(at + 17));
  }
  std::string ShownPopupText() {
    for (auto* text : engine_->FindObjectsOfType<engine::Text>()) {
      if (text->GetText().starts_with("While you were away: +")) return text->GetText();
    }
    return "";
  }
};

TEST_F(AwayFromTheGameTest, AResumeAfterAnHourPaysHalfTheIncomeOnceThroughTheCoinTotal) {
  const IdleCurrency before = PlayAndLeave();
  const double income = StoredIncome();
  ASSERT_GT(income, 0);
  wallSeconds += 3600;
  engine_->SetApplicationPaused(false);
  const double paid = income * 3600 * 0.5;
  EXPECT_TRUE(SameAmount(Coins(), before.RealValue() + paid));
  EXPECT_TRUE(SameAmount(DataManager::GetIdleCurrency(Manager().currentGameInfo()->gameDataWrapper->TotalCoinKey()),
                         before.RealValue() + paid))
      << "stored with the payment";
  EXPECT_EQ(Screen().cashText->GetText(), Coins().ToStringInCurrency()) << "the screens refresh as for a reward";
  Run(0.5);
  EXPECT_EQ(ShownPopupText(), "While you were away: +" + IdleCurrency(paid).ToStringInCurrency());

  // The same absence cannot pay again: not on a second resume, not after a restart.
  const IdleCurrency after = Coins();
  engine_->SetApplicationPaused(false);
  EXPECT_TRUE(Coins() == after);
}

TEST_F(AwayFromTheGameTest, AGameClosedForAnHourPaysWhenTheLevelIsLoadedAgain) {
  const IdleCurrency before = PlayAndLeave();
  const double income = StoredIncome();
  engine_.reset();  // closed
  wallSeconds += 3600;
  Launch(50);
  EXPECT_TRUE(SameAmount(Coins(), before.RealValue() + income * 3600 * 0.5));
  Run(0.5);
  EXPECT_FALSE(ShownPopupText().empty());
  const IdleCurrency paidOnce = Coins();
  engine_.reset();  // killed, so never paused again
  wallSeconds += 3600;
  Launch(50);
  EXPECT_TRUE(Coins() == paidOnce) << "the paid record is gone with the payment";
}

// The payment and the forgetting of its record are one commit: a kill leaves either both or
// neither, so the time away is paid exactly once.
TEST_F(AwayFromTheGameTest, ThePaymentIsOneCommitWithForgettingTheRecord) {
  auto* store = new CommitLogStore();
  DataManager::InstallStore(std::unique_ptr<engine::PreferencesStore>(store));
  PlayAndLeave();
  wallSeconds += 3600;
  store->commits.clear();
  engine_->SetApplicationPaused(false);
  const auto commits = store->CommitsOf(std::string(OfflineEarnings::kKey));
  ASSERT_EQ(commits.size(), 1u);
  EXPECT_NE(std::find(commits[0].begin(), commits[0].end(), "Bug_gametotalGameCoin"), commits[0].end());
}

TEST_F(AwayFromTheGameTest, ShortAbsencesABackwardsClockAndAStillClockPayNothing) {
  struct Case {
    const char* label;
    double away;
  };
  for (const Case& c : {Case{"half a minute", 30}, Case{"the clock set back", -7200}, Case{"no time passes", 0}}) {
    SCOPED_TRACE(c.label);
    const IdleCurrency before = PlayAndLeave();
    wallSeconds += c.away;
    engine_->SetApplicationPaused(false);
    EXPECT_TRUE(Coins() == before);
    EXPECT_FALSE(DataManager::HasKey(OfflineEarnings::kKey));
    DataManager::DeleteAllData();
  }
}

TEST_F(AwayFromTheGameTest, ALevelCompletedBeforeLeavingPaysNothing) {
  Launch(2);
  ASSERT_TRUE(RunUntil([&] { return Logic().isGameOver; }));
  const IdleCurrency atTheEnd = Coins();
  wallSeconds = 1000;
  engine_->SetApplicationPaused(true);  // on the level-complete panel
  EXPECT_FALSE(DataManager::HasKey(OfflineEarnings::kKey));
  wallSeconds += 3600;
  engine_->SetApplicationPaused(false);
  EXPECT_TRUE(Coins() == atTheEnd);
  ASSERT_TRUE(Screen().nextLevelBtn->Click());
  WaitForLoad();
  EXPECT_TRUE(Coins() == IdleCurrency(60)) << "the next level starts with its starting coins only";
}

}  // namespace
}  // namespace nibblewick::testing
