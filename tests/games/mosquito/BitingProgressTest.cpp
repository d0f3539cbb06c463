// The progress the bug and the mosquito game report over a whole level and after it: the share
// of the person's spots bitten, full at the last spot and never past full, though the level ends
// one bite later.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../PersonGameFixture.h"
#include "games/bug/BugGameLogic.h"
#include "games/mosquito/MosquitoGameLogic.h"
#include "scenes/BugScene.h"
#include "scenes/MosquitoScene.h"

namespace nibblewick::testing {
namespace {

template <class Logic>
struct BitingGame;

template <>
struct BitingGame<BugGameLogic> {
  static constexpr const char* kData = "bug.json";
  static constexpr void (*kScene)(engine::Scene&) = scenes::BuildBugScene;
};

template <>
struct BitingGame<MosquitoGameLogic> {
  static constexpr const char* kData = "mosquito.json";
  static constexpr void (*kScene)(engine::Scene&) = scenes::BuildMosquitoScene;
};

template <class Logic>
class BitingProgressTest : public PersonGameTest<Logic> {
 protected:
  BitingProgressTest() : PersonGameTest<Logic>(BitingGame<Logic>::kData, BitingGame<Logic>::kScene) {}
};

using BitingGames = ::testing::Types<BugGameLogic, MosquitoGameLogic>;
TYPED_TEST_SUITE(BitingProgressTest, BitingGames);

TYPED_TEST(BitingProgressTest, TheBarIsFullAtTheLastSpotAndStaysFullThroughTheCompletingBite) {
  constexpr int kSpots = 12;
  auto& logic = this->Start(3, 3, kSpots);
  std::vector<float> atCompletion;
  logic.onGameLevelCompleted.Add([&] { atCompletion.push_back(logic.gameProgress()); });
  ASSERT_TRUE(this->RunUntil([&] { return logic.isGameOver; }, 60 * 60 * 20)) << this->payments;
  // An insect back at rest after the level reports the progress and the completion once more.
  ASSERT_TRUE(this->RunUntil([&] { return this->completions > 1; }, 60 * 60));
  EXPECT_EQ(this->payments, kSpots + 1);
  EXPECT_EQ(atCompletion, std::vector<float>(atCompletion.size(), 1.0f));
  const std::vector<float>& progress = this->progress;
  // The bite of the last spot fills the bar, one spot after 11 of 12.
  const auto full = std::find(progress.begin(), progress.end(), 1.0f);
  ASSERT_NE(full, progress.begin());
  ASSERT_NE(full, progress.end());
  EXPECT_FLOAT_EQ(*(full - 1), static_cast<float>(kSpots - 1) / kSpots);
  EXPECT_LE(*std::max_element(progress.begin(), progress.end()), 1.0f);
}

}  // namespace
}  // namespace nibblewick::testing
