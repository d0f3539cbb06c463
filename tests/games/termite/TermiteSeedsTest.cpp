// The chair played to the end under many seeds: whatever order the parts go in and wherever the
// loose pieces land, every level completes, every part is paid once and nothing leaves the world.
#include <gtest/gtest.h>

#include "TermiteFixture.h"
#include "engine/physics/Rigidbody.h"
#include "games/termite/PhysicsObject.h"

namespace nibblewick::testing {
namespace {

constexpr int kSeeds = 16;
constexpr std::int64_t kMaxFrames = 60 * 60 * 5;  // five minutes of game time

TEST_F(TermiteTest, EverySeedEatsTheWholeChairAndCompletes) {
  for (std::uint64_t s = 1; s <= kSeeds; ++s) {
    SCOPED_TRACE(::testing::Message() << "seed " << s);
    seed = s;
    data->numberData.value = static_cast<float>(5 + s % 4);
    data->speedData.value = 5;
    Start();
    logic->timeReqToEatOnePart = 0.3f;
    int paid = 0;
    logic->onCoinRewardReceived.Add([&](engine::Vector3, MyCurrency::IdleCurrency) { ++paid; });
    ASSERT_TRUE(Driver().RunUntil([&] { return logic->isGameOver; }, kMaxFrames))
        << logic->levelModel->totalPartEaten() << " of " << logic->levelModel->totalPart() << " parts eaten";
    EXPECT_EQ(logic->levelModel->totalPartEaten(), logic->levelModel->totalPart());
    EXPECT_EQ(paid, logic->levelModel->totalPart());
  }
}

// With more termites than parts, the first request that finds no free part sends every idle
// termite home for good; a part that a termite had to leave (out of reach until it dropped) must
// still be eaten before the level ends.
TEST_F(TermiteTest, ASwarmEatsTheWholeChairBeforeTheLevelEnds) {
  for (const auto& [termites, s] : {std::pair{20, 1ULL}, {20, 2ULL}, {60, 4ULL}, {300, 5ULL}}) {
    SCOPED_TRACE(::testing::Message() << termites << " termites, seed " << s);
    seed = s;
    data->numberData.value = static_cast<float>(termites);
    data->speedData.value = 3;
    Start();
    ASSERT_TRUE(Driver().RunUntil([&] { return logic->isGameOver; }, kMaxFrames));
    EXPECT_EQ(logic->levelModel->totalPartEaten(), logic->levelModel->totalPart());
  }
}

// A piece knocked off the edge of the floor by a tumble of other pieces (seen in play) comes back
// and is eaten, so the level still ends.
TEST_F(TermiteTest, APieceFlungOffTheFloorComesBackAndIsEaten) {
  data->numberData.value = 6;
  data->speedData.value = 5;
  Start();
  logic->timeReqToEatOnePart = 0.3f;
  auto& pieces = logic->levelViewInstance->physicsObjects;
  auto slat =
      std::find_if(pieces.begin(), pieces.end(), [](auto& p) { return p->gameObject().Name() == "BackrestSlat"; });
  ASSERT_NE(slat, pieces.end());
  PhysicsObject& piece = **slat;
  pieces.erase(slat);
  piece.ApplyPhysics();
  piece.transform().SetPosition({0, 0.3f, -0.6f});
  piece.gameObject().GetComponent<engine::Rigidbody>()->SetVelocity({1.26f, 16.7f, -6.6f});
  ASSERT_TRUE(Driver().RunUntil([&] { return logic->isGameOver; }, kMaxFrames))
      << logic->levelModel->totalPartEaten() << " of " << logic->levelModel->totalPart() << " parts eaten";
}

}  // namespace
}  // namespace nibblewick::testing
