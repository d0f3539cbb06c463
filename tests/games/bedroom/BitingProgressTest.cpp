// The bug and the mosquito game over a whole level: the progress they report (the share of the
// person's spots bitten, full at the last spot and never past full, though the level ends one
// bite later), and an insect's round of bites from spot to spot.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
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
  static engine::Transform& Body(Bug& bug) { return bug.traveler->transform(); }
};

template <>
struct BitingGame<MosquitoGameLogic> {
  static constexpr const char* kData = "mosquito.json";
  static constexpr void (*kScene)(engine::Scene&) = scenes::BuildMosquitoScene;
  static engine::Transform& Body(Mosquito& mosquito) { return mosquito.mosquito->transform(); }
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
  auto& game = this->Start(3, 3, kSpots);
  std::vector<float> atCompletion;
  game.onGameLevelCompleted.Add([&] { atCompletion.push_back(game.gameProgress()); });
  ASSERT_TRUE(this->RunUntil([&] { return game.isGameOver; }, 60 * 60 * 20)) << this->payments;
  // An insect back at rest after the level reports the progress and the completion once more.
  ASSERT_TRUE(this->RunUntil([&] { return this->completions > 1; }, 60 * 60));
  EXPECT_EQ(this->payments, kSpots + 1);
  EXPECT_EQ(atCompletion, std::vector<float>(atCompletion.size(), 1.0f));
  const std::vector<float>& reported = this->progress;
  // The bite of the last spot fills the bar, one spot after 11 of 12.
  const auto full = std::find(reported.begin(), reported.end(), 1.0f);
  ASSERT_NE(full, reported.begin());
  ASSERT_NE(full, reported.end());
  EXPECT_FLOAT_EQ(*(full - 1), static_cast<float>(kSpots - 1) / kSpots);
  EXPECT_LE(*std::max_element(reported.begin(), reported.end()), 1.0f);
}

// After each bite of a round but the last, the insect goes straight on to the next spot and
// bites it where it is; after the last it heads out to rest.
TYPED_TEST(BitingProgressTest, AnInsectBitesItsRoundFromSpotToSpotThenHeadsToRest) {
  using State = InsectTripState;
  constexpr int kPerRound = 3;
  this->data->hungerData.raws.at(0).totalPartProcessInEachRound = kPerRound;
  auto& game = this->Start(1, 3, -1, true);
  auto& insect = *game.bugs.front();
  std::vector<Pimple*> bitten;
  std::vector<State> afterEachBite;
  State last = insect.state;
  auto bodyAt = [&] { return BitingGame<TypeParam>::Body(insect).Position(); };
  for (int frame = 0; frame < 60 * 60 && this->payments < kPerRound; ++frame) {
    const int paidBefore = this->payments;
    const engine::Vector3 cameFrom = bodyAt();
    this->Driver().RunFrames(1);
    if (insect.state == State::biting && last != State::biting) {
      ASSERT_NE(insect.pimple.Get(), nullptr);
      const engine::Vector3 spot = insect.pimple->transform().Position();
      EXPECT_LT(engine::Vector3::Distance(bodyAt(), spot), 1e-4f) << "bite " << bitten.size() + 1 << " is on its spot";
      if (!bitten.empty()) {
        const float hop = engine::Vector3::Distance(bitten.back()->transform().Position(), spot);
        EXPECT_LT(engine::Vector3::Distance(cameFrom, spot), hop / 2)
            << "bite " << bitten.size() + 1 << ": the insect travelled to its spot";
      }
      bitten.push_back(insect.pimple.Get());
    }
    if (this->payments > paidBefore) {
      afterEachBite.push_back(insect.state);
      if (this->payments < kPerRound) {
        EXPECT_NE(insect.pimple.Get(), bitten.back()) << "the next spot, not the one just bitten";
      }
    }
    EXPECT_FALSE(insect.state == State::movint_towords_rest && this->payments < kPerRound)
        << "no rest within a round, after " << this->payments << " bites";
    last = insect.state;
  }
  ASSERT_EQ(this->payments, kPerRound);
  EXPECT_EQ(std::set<Pimple*>(bitten.begin(), bitten.end()).size(), static_cast<std::size_t>(kPerRound));
  EXPECT_EQ(afterEachBite, (std::vector<State>{State::moving_towords_target, State::moving_towords_target,
                                               State::movint_towords_rest}));
}

}  // namespace
}  // namespace nibblewick::testing
