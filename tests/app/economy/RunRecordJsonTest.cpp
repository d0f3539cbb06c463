// A run record crosses from its worker process to the command as JSON text and comes back
// exactly, so figures do not depend on how the runs were spread over workers.
#include <gtest/gtest.h>

#include <cmath>

#include "app/economy/RunRecordJson.h"
#include "engine/diagnostics/Errors.h"

namespace nibblewick::app::economy {
namespace {

// Records go through RunRecordToJson and RunRecordFromJson, or through the plural pair for the
// levels of a run, and are compared with what went in. Doubles are compared for exact equality, so
// the text has to carry enough digits to restore each one. Text that does not describe a record
// must raise engine::FormatError instead of giving a partly filled one.
TEST(RunRecordJsonTest, ARecordComesBackExactly) {
  RunRecord record;
  record.game = GameType::Mosquito_game;
  // The largest 64-bit value. A double holds 53 significant bits, so a seed that passed through
  // one would come back changed.
  record.seed = 18'446'744'073'709'551'615u;
  record.levelNumber = 27;
  // The double just below 54.2; written with fewer than 17 significant digits it would come back
  // as its neighbour.
  record.secondsToComplete = 54.199999999999996;
  record.coinsEarned = 1.0 / 3;
  record.coinTotalAtEnd = 3.55e32;
  record.upgrades = {3, 0, 2, 1};
  record.rewardPerBite = 1e300;
  record.longestWaitSeconds = 22.25;
  record.coins = {{0, 60}, {0.5, 10}, {0.75, 12.5}};
  record.purchases = {{0.5, 10, UpgradeTrack::Number}, {7, 2, UpgradeTrack::Extra}};
  const RunRecord back = RunRecordFromJson(RunRecordToJson(record));
  EXPECT_EQ(back.game, record.game);
  EXPECT_EQ(back.seed, record.seed);
  EXPECT_EQ(back.levelNumber, 27);
  EXPECT_EQ(back.secondsToComplete, record.secondsToComplete);
  EXPECT_EQ(back.coinsEarned, record.coinsEarned);
  EXPECT_EQ(back.coinTotalAtEnd, record.coinTotalAtEnd);
  EXPECT_EQ(back.upgrades, record.upgrades);
  EXPECT_EQ(back.rewardPerBite, record.rewardPerBite);
  EXPECT_EQ(back.longestWaitSeconds, record.longestWaitSeconds);
  ASSERT_EQ(back.coins.size(), 3u);
  EXPECT_EQ(back.coins[2].seconds, 0.75);
  EXPECT_EQ(back.coins[2].coins, 12.5);
  ASSERT_EQ(back.purchases.size(), 2u);
  EXPECT_EQ(back.purchases[1].track, UpgradeTrack::Extra);
  EXPECT_EQ(back.purchases[1].seconds, 7);
}

TEST(RunRecordJsonTest, TheLevelsOfARunComeBackInOrder) {
  std::vector<RunRecord> levels(3);
  for (int i = 0; i < 3; ++i) {
    levels[i].levelNumber = i + 1;
    levels[i].game = static_cast<GameType>(i);
    // Gives 60, 60,000 and 60,000,000, so levels that changed places would show in the totals too.
    levels[i].coinTotalAtEnd = 60 * std::pow(1000, i);
  }
  const std::vector<RunRecord> back = RunRecordsFromJson(RunRecordsToJson(levels));
  ASSERT_EQ(back.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(back[i].levelNumber, i + 1);
    EXPECT_EQ(back[i].game, static_cast<GameType>(i));
    EXPECT_EQ(back[i].coinTotalAtEnd, levels[i].coinTotalAtEnd);
  }
  // An empty array is a valid list of no levels, unlike empty text or an array whose element lacks
  // the fields of a record.
  EXPECT_TRUE(RunRecordsFromJson("[]").empty());
  for (const char* text : {"", "{}", "[{}]", R"({"levels":[]})"}) {
    EXPECT_THROW(RunRecordsFromJson(text), engine::FormatError) << text;
  }
}

TEST(RunRecordJsonTest, TextThatIsNoRecordIsRefused) {
  for (const char* text : {"", "{}", R"({"game":1})", "[1,2]"}) {
    EXPECT_THROW(RunRecordFromJson(text), engine::FormatError) << text;
  }
  RunRecord record;
  record.purchases = {{1, 1, UpgradeTrack::Speed}};
  std::string text = RunRecordToJson(record);
  // The last number is the upgrade track, with Speed written as 0; 7 names no track. Should the
  // writer's format change, find gives npos and replace throws std::out_of_range, so the test
  // cannot pass without having altered the text.
  text.replace(text.find("[1.0,1.0,0]"), 11, "[1.0,1.0,7]");
  EXPECT_THROW(RunRecordFromJson(text), engine::FormatError);
}

}  // namespace
}  // namespace nibblewick::app::economy
