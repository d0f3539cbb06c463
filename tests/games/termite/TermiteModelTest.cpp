// The level model, the saved record and the termite's stepping on the real chair.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "TermiteFixture.h"
#include "engine/diagnostics/Log.h"
#include "games/termite/PhysicsObject.h"
#include "persistence/DataManagerRecords.h"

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
  EXPECT_ANY_THROW(
      nlohmann::json::parse(R"({"levelId":"chair","progressArray":"x","transformDatas":[]})").get<LevelProgressData>());
}

TEST_F(TermiteTest, SavedRecordCoversEveryPartAndTheOtherObjects) {
  data->numberData.value = 0;
  Start();
  LevelModel& model = *logic->levelModel;
  model.CompletePart(*model.partList[0]);
  const LevelProgressData record = model.GenerateDataForSaveProgress();
  EXPECT_EQ(record.progressArray.size(), model.partList.size());
  // The toy block, then every loose piece.
  ASSERT_EQ(model.loosePieces.size(), 11u);
  EXPECT_EQ(record.transformDatas.size(), 1 + model.loosePieces.size());
  model.targetObjectView->otherObjectsInLevel.clear();
  EXPECT_EQ(model.GenerateDataForSaveProgress().transformDatas.size(), model.loosePieces.size());
}

// The record says eaten exactly for the eaten parts, whatever the eating time was when they
// finished: a paid part never comes back to pay again, a half-eaten one never comes back eaten.
TEST_F(TermiteTest, TheRecordMarksEatenExactlyThePartsThatWereEaten) {
  data->numberData.value = 0;
  Start();
  LevelModel& model = *logic->levelModel;
  model.eatTime = 2;
  model.CompletePart(*model.partList[0]);
  model.partList[0]->progress = 1.5f;  // finished while the eating time was shorter
  model.partList[1]->progress = 3.0f;  // still being eaten, past the restore threshold
  const LevelProgressData record = model.GenerateDataForSaveProgress();
  EXPECT_GT(record.progressArray[0], model.eatTime);
  EXPECT_LE(record.progressArray[1], model.eatTime);
}

// A post that fell and came to rest lying on the floor lies there after a restart, as saved.
TEST_F(TermiteTest, AFallenPieceComesBackInThePoseItWasSavedIn) {
  data->numberData.value = 0;
  LevelProgressData eatenLeg;
  eatenLeg.levelId = "chair";
  eatenLeg.progressArray = {0, 0, 50};  // the back left leg, which holds the left back post
  DataManager::SetObject("progress_chair", eatenLeg);
  Start();
  auto post = [&]() -> engine::Transform& {
    for (const auto& t : logic->levelModel->loosePieces) {
      if (t && t->gameObject().Name() == "BackPostLeft") return *t;
    }
    throw std::runtime_error("no BackPostLeft");
  };
  const float standing = post().Position().y;
  Driver().RunSeconds(3);
  const engine::Vector3 lying = post().Position();
  const engine::Quaternion turned = post().Rotation();
  ASSERT_LT(lying.y, standing - 0.3f);
  logic->SaveGameProgress();

  Start();
  EXPECT_LT(engine::Vector3::Distance(post().Position(), lying), 1e-3f);
  EXPECT_LT(engine::Quaternion::Angle(post().Rotation(), turned), 0.5f);
  Driver().RunSeconds(1);
  EXPECT_LT(engine::Vector3::Distance(post().Position(), lying), 0.02f) << "it moved: it was not put down as it lay";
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

  ASSERT_EQ(record.transformDatas.size(), 2u + model.loosePieces.size());  // loose pieces follow the others
  EXPECT_EQ(record.transformDatas[0].position, blockStart);
  EXPECT_EQ(record.transformDatas[1].position, (engine::Vector3{3, 0, 1}));
}

TEST_F(TermiteTest, LooseOnlyWhenEverySupportIsGoneThenDropsToTheFloor) {
  data->numberData.value = 0;
  Start();
  auto& pieces = logic->levelViewInstance->physicsObjects;
  auto post =
      std::find_if(pieces.begin(), pieces.end(), [](auto& p) { return p->gameObject().Name() == "BackPostLeft"; });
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

// A rail or slat held at both ends drops when one end's leg is eaten, instead of hanging off the
// other; a post on its one leg stays.
TEST_F(TermiteTest, APieceHeldAtSeveralPointsDropsWhenDownToOne) {
  data->numberData.value = 0;
  LevelProgressData eatenLeg;
  eatenLeg.levelId = "chair";
  eatenLeg.progressArray = {50};  // the front left leg
  DataManager::SetObject("progress_chair", eatenLeg);
  Start();
  Driver().RunSeconds(2);
  auto heightOf = [&](const std::string& name) {
    for (const auto& t : logic->levelModel->loosePieces) {
      if (t && t->gameObject().Name() == name) return t->Position().y;
    }
    return -1.0f;
  };
  for (const char* fell : {"RailFront", "RailLeft", "SeatSlatLeft"}) EXPECT_LT(heightOf(fell), 0.3f) << fell;
  for (const char* stays : {"RailBack", "RailRight", "SeatSlatMiddle", "BackPostLeft"}) {
    EXPECT_GT(heightOf(stays), 0.33f) << stays;
  }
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
