// The level model, the saved record and the termite's stepping on the real chair.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "TermiteFixture.h"
#include "engine/Log.h"
#include "games/termite/PhysicsObject.h"

namespace nibblewick::testing {
namespace {

TEST(LevelProgressData, JsonIsTheRecordFormat) {
  const std::string text =
      R"({"levelId":"chair","progressArray":[4.0,1.5],"transformDatas":[{"position":{"x":0.5,"y":0.0,"z":0.25},"rotation":{"x":0.0,"y":90.0,"z":0.0}}]})";
  const auto record = nlohmann::json::parse(text).get<LevelProgressData>();
  EXPECT_EQ(record.levelId, "chair");
  EXPECT_EQ(record.progressArray, (std::vector<float>{4.0f, 1.5f}));
  ASSERT_EQ(record.transformDatas.size(), 1u);
  EXPECT_EQ(record.transformDatas[0].rotation.y, 90.0f);
  EXPECT_EQ(nlohmann::json(record).dump(), text);
  EXPECT_ANY_THROW(nlohmann::json::parse(R"({"levelId":"chair","progressArray":"x","transformDatas":[]})")
                       .get<LevelProgressData>());
}

TEST_F(TermiteTest, SavedRecordCoversEveryPartAndTheOtherObjects) {
  data->numberData.value = 0;
  Start();
  LevelModel& model = *logic->levelModel;
  model.CompletePart(*model.partList[0]);
  const LevelProgressData record = model.GenerateDataForSaveProgress();
  EXPECT_EQ(record.progressArray.size(), model.partList.size());
  EXPECT_EQ(record.transformDatas.size(), 1u);  // the toy block
  model.targetObjectView->otherObjectsInLevel.clear();
  EXPECT_TRUE(model.GenerateDataForSaveProgress().transformDatas.empty());
}

TEST_F(TermiteTest, APoseEntryBelongsToItsObjectWhenAnEarlierObjectIsGone) {
  data->numberData.value = 0;
  Start();
  LevelModel& model = *logic->levelModel;
  auto& others = model.targetObjectView->otherObjectsInLevel;
  ASSERT_EQ(others.size(), 1u);
  engine::Transform& block = *others[0];
  const engine::Vector3 blockStart = block.Position();
  engine::GameObject& ball = engine_->CreateObject("Ball");
  ball.transform().SetPosition({3, 0, 1});
  others.emplace_back(&ball.transform());
  block.SetPosition({9, 9, 9});
  engine_->Destroy(block.gameObject());
  Driver().RunFrames(1);

  const LevelProgressData record = model.GenerateDataForSaveProgress();

  ASSERT_EQ(record.transformDatas.size(), 2u);
  EXPECT_EQ(record.transformDatas[0].position, blockStart);
  EXPECT_EQ(record.transformDatas[1].position, (engine::Vector3{3, 0, 1}));
}

TEST_F(TermiteTest, LooseOnlyWhenEverySupportIsGoneThenDropsToTheFloor) {
  data->numberData.value = 0;
  Start();
  auto& pieces = logic->levelViewInstance->physicsObjects;
  auto post = std::find_if(pieces.begin(), pieces.end(), [](auto& p) { return p->gameObject().Name() == "BackPostLeft"; });
  ASSERT_NE(post, pieces.end());
  PhysicsObject& piece = **post;
  EXPECT_FALSE(piece.IsAllSupportRemoved());
  engine::GameObject& leg = *piece.supportObjects.front();
  leg.SetActive(false);
  engine_->Destroy(leg);
  EXPECT_TRUE(piece.IsAllSupportRemoved());
  const float y = piece.transform().Position().y;
  piece.ApplyPhysics();
  Driver().RunSeconds(3);
  const float rest = piece.transform().Position().y;
  EXPECT_LT(rest, y - 0.3f);
  EXPECT_GT(rest, 0.0f);  // lying on the floor, not through it
  EXPECT_LT(rest, 0.3f);
}

// One termite walking towards a rest point at goal.
class StepTest : public TermiteTest {
 protected:
  TermiteController& Termite(engine::Vector3 at, engine::Vector3 facing, engine::Vector3 goal) {
    data->numberData.value = 0;
    Start();
    logic->AddTermite();
    TermiteController& t = *logic->levelModel->termiteControllers.back();
    t.view()->myTransform->SetPosition(at);
    t.view()->myTransform->SetForward(facing);
    engine::GameObject& point = engine_->CreateObject("goal");
    point.transform().SetPosition(goal);
    t.idlePointOutSideOfCamera = engine::Ref<engine::Transform>(&point.transform());
    t.SwitchState(TermiteState::Moving_Towards_Idle_Point);
    return t;
  }
  engine::Vector3 Position(TermiteController& t) { return t.view()->myTransform->Position(); }
};

TEST_F(StepTest, StepLengthsFollowAlignmentNotFrameTime) {
  struct Case {
    engine::Vector3 facing;
    float expectedStep;  // at walking speed 1, so speedScale 5
  };
  const Case cases[] = {{{1, 0, 0}, 0.004f}, {{-1, 0, 0}, 0.00016f * 5}};
  for (const Case& c : cases) {
    TermiteController& t = Termite({0, 0, 0}, c.facing, {1, 0, 0});
    t.UpdateWalkingSpeed(1);
    t.Tick();
    EXPECT_NEAR(Position(t).x, c.expectedStep, 1e-6f);
  }
}

TEST_F(StepTest, ATermiteOnItsGoalArrivesWithoutMoving) {
  TermiteController& t = Termite({0, 0, 0}, {1, 0, 0}, {0.01f, 0, 0});
  logic->levelModel->hasNewTarget = true;
  t.Tick();
  EXPECT_EQ(Position(t), (engine::Vector3{0, 0, 0}));
  EXPECT_EQ(t.maggorState, TermiteState::Idle_No_Target);
}

TEST_F(StepTest, EatingWithAZeroFrameTimeNeverFinishes) {
  TermiteController& t = Termite({0, 0, 0}, {1, 0, 0}, {1, 0, 0});
  PartModel& part = *logic->levelModel->partList[0];
  t.view()->myTransform->SetPosition(part.transform->Position());
  t.targetPart = &part;
  part.AddTermite(&t);
  t.SwitchState(TermiteState::Eating_Target);
  engine_->SetTimeScale(0);
  Driver().RunFrames(600);
  EXPECT_FALSE(part.isCompleted);
  EXPECT_EQ(part.progress, 0.0f);
}

}  // namespace
}  // namespace nibblewick::testing
