// The figures of the scenes hold together: at every pose they are shown in (the sleeper's
// turns, the cook's shoos, the chair as its pieces are eaten) the pieces that meet at a joint,
// stand on one another or hang from one another are no further apart than kJointGap.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "../games/FigureGap.h"
#include "../games/PersonGameFixture.h"
#include "../games/flies/FliesFixture.h"
#include "../games/termite/TermiteFixture.h"
#include "engine/animation/Animator.h"
#include "games/bedroom/PersonPoseView.h"
#include "games/bug/BugGameLogic.h"
#include "games/flies/AnimatedCharacter.h"
#include "games/termite/PhysicsObject.h"
#include "scenes/BugScene.h"

namespace nibblewick::testing {
namespace {

constexpr float kJointGap = 0.006f;  // metres: a seam a player cannot see at any zoom

using Joint = std::pair<std::string, std::string>;  // paths under the figure's root

engine::GameObject& Piece(engine::Transform& root, const std::string& path) {
  engine::Transform* t = root.Find(path);
  if (t == nullptr) throw std::runtime_error(fmt::format("the figure has no {}", path));
  return t->gameObject();
}

// Every joint's gap this frame; the first one too wide, if any, as a message.
std::string WidestJointFault(engine::Transform& root, const std::vector<Joint>& joints, const std::string& pose) {
  for (const auto& [a, b] : joints) {
    const float gap = GapBetweenShapes(Piece(root, a), Piece(root, b));
    if (gap > kJointGap) return fmt::format("{}: {} and {} are {:.3f} m apart", pose, a, b, gap);
  }
  return {};
}

class SleeperJointsTest : public PersonGameTest<BugGameLogic> {
 protected:
  SleeperJointsTest() : PersonGameTest("bug.json", scenes::BuildBugScene) {}
};

TEST_F(SleeperJointsTest, LimbsStayJoinedThroughEveryTurn) {
  Start(1, 3, -1, true);
  engine::Transform& body = *logic->person->MainT->Find("Body");
  const std::vector<Joint> joints = {
      {"Torso", "Shorts"},
      {"Torso", "Neck"},
      {"Neck", "Head/Face"},
      {"Head/Face", "Head/Hair"},
      {"Torso", "UpperArmLeft"},
      {"Torso", "UpperArmRight"},
      {"UpperArmLeft", "ForearmLeft"},
      {"UpperArmRight", "ForearmRight"},
      {"Shorts", "ThighLeft"},
      {"Shorts", "ThighRight"},
      {"ThighLeft", "ShinLeft"},
      {"ThighRight", "ShinRight"},
  };
  auto* view = logic->person->gameObject().GetComponent<PersonPoseView>();
  ASSERT_NE(view, nullptr);
  ASSERT_FALSE(view->poses.empty());
  for (const PersonPoseView::Pose& pose : view->poses) {
    view->animator->Play(pose.state);
    // Long enough for the widest roll to be reached; every frame of the roll on the way counts.
    for (int frame = 0; frame < 70; ++frame) {
      Driver().RunFrames(1);
      const std::string fault = WidestJointFault(body, joints, fmt::format("{} frame {}", pose.state, frame));
      ASSERT_EQ(fault, "");
    }
  }
}

class CookJointsTest : public FliesTest {};

TEST_F(CookJointsTest, ArmsLegsAndHeadStayJoinedThroughEveryShoo) {
  Start();
  AnimatedCharacter& cook = *logic->animatedCharacter;
  engine::Transform& root = cook.transform();
  std::vector<Joint> joints = {
      {"Head", "Shirt"}, {"Head/Hat", "Head"}, {"Apron", "Shirt"}, {"LegLeft", "Shirt"}, {"LegRight", "Shirt"}};
  for (const std::string side : {"LeftShoulder", "RightShoulder"}) {
    joints.insert(joints.end(),
                  {{side + "/Joint", "Shirt"}, {side + "/Arm", side + "/Joint"}, {side + "/Hand", side + "/Arm"}});
  }
  engine::GameObject& tableTop = Piece(engine_->Find("Table")->transform(), "Top");
  for (const char* move : {AnimatedCharacter::kIdle, AnimatedCharacter::kTwoHand, AnimatedCharacter::kOneHand,
                           AnimatedCharacter::kOneFast}) {
    cook.animator->Play(move);
    for (int frame = 0; frame < 100; ++frame) {
      Frames(1);
      ASSERT_EQ(WidestJointFault(root, joints, fmt::format("{} frame {}", move, frame)), "");
      for (const char* leg : {"LegLeft", "LegRight"}) {
        ASSERT_LE(GapBetweenShapes(Piece(root, leg), tableTop), kJointGap) << leg << " off the table in " << move;
      }
    }
  }
}

class ChairJointsTest : public TermiteTest {
 protected:
  // The standing piece nearest to piece, other than itself; pieces that dropped are not standing.
  float NearestStandingGap(const engine::GameObject& piece, const engine::Transform& chair) const {
    float nearest = INFINITY;
    for (const auto& part : logic->levelModel->partList) {
      const engine::GameObject* other = part->viewObject.Get();
      if (part->isCompleted || other == nullptr || other == &piece || !other->ActiveInHierarchy()) continue;
      if (other->transform().Parent() != &chair) continue;
      nearest = std::min(nearest, GapBetweenShapes(piece, *other));
    }
    return nearest;
  }
};

// While the termites eat the chair, every piece that still stands in it rests on or against
// another standing piece (the legs on the floor); a post never hangs above its leg.
TEST_F(ChairJointsTest, EveryStandingPieceRestsOnAnotherUntilItDrops) {
  seed = 7;
  data->numberData.value = 40;
  data->speedData.value = 3;
  Start();
  const engine::Transform& chair = *logic->levelModel->partList.front()->viewObject->transform().Parent();
  int checkedFrames = 0;
  for (int frame = 0; frame < 60 * 90 && !logic->isGameOver; ++frame) {
    Driver().RunFrames(1);
    for (const auto& part : logic->levelModel->partList) {
      const engine::GameObject* piece = part->viewObject.Get();
      if (part->isCompleted || piece == nullptr || !piece->ActiveInHierarchy()) continue;
      if (piece->GetComponent<PhysicsObject>() == nullptr || piece->transform().Parent() != &chair) continue;
      const float gap = NearestStandingGap(*piece, chair);
      ASSERT_LE(gap, kJointGap) << "frame " << frame << ": " << piece->Name() << " stands apart from the chair";
    }
    ++checkedFrames;
  }
  EXPECT_GT(logic->levelModel->totalPartEaten(), 4);
  EXPECT_GT(checkedFrames, 60);
}

}  // namespace
}  // namespace nibblewick::testing
