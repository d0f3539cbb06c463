// TermiteGameLogic.cpp: the termite game's rules: spawning, handing out parts, rewards and saves.
#include "games/termite/TermiteGameLogic.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/Tags.h"
#include "engine/Engine.h"
#include "engine/diagnostics/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "games/termite/PhysicsObject.h"
#include "persistence/DataManagerRecords.h"

namespace nibblewick {

using engine::GameObject;

namespace {

WalkBox WorldBox(const engine::BoxCollider& collider) {
  const engine::ColliderShape shape = collider.WorldShape();
  return {shape.center, shape.rotation, shape.halfExtents};
}

}  // namespace

std::string TermiteGameLogic::ProgressKey() const { return "progress_" + levelModel->levelID; }

void TermiteGameLogic::LoadGame() {
  TargetObjectView& templ = *levelViewTemplate.front();
  GameObject& level = engine().Instantiate(templ.gameObject(), templ.gameObject().Parent());
  level.SetActive(true);
  levelViewInstance = engine::Ref<TargetObjectView>(level.GetComponent<TargetObjectView>());
  levelModel = std::make_unique<LevelModel>();
  PartsMayHaveMoved();
  footings_.clear();
  levelModel->levelID = levelViewInstance->levelID;
  levelModel->levelIndex = levelViewInstance->levelIndex;
  levelModel->targetObjectView = levelViewInstance;
  levelModel->eatTime = CurrentBiteTime();
  levelModel->Init();
  UpdateSortingList();
  levelModel->hasNewTarget = true;
  UpdateGameProgress();
  if (GameObject* floor = engine().FindWithTag(Tags::floor)) {
    floor_ = engine::Ref<engine::BoxCollider>(floor->GetComponent<engine::BoxCollider>());
  }
}

void TermiteGameLogic::Tick() {
  UpdateWalkableSurfaces();
  myUpdate.Raise();
}

// Read again whenever something changed: eaten parts go, and loose ones move while they fall and
// settle. On the frames in between, which are most, no part's box is read. After a change only
// the parts whose pose, parent or activity changed (an eaten part, a falling piece) are read
// again: the boxes of the rest are kept.
void TermiteGameLogic::UpdateWalkableSurfaces() {
  if (levelModel && WalkableUpToDate()) return;
  // The test above also answers for the parts' positions: something in their trees changed.
  PartsMayHaveMoved();
  walkable_.Clear();
  if (!levelModel) {
    walkableStale_ = true;
    return;
  }
  const bool readFromThisLevel =
      !walkableStale_ && walkableLevel_ == levelModel.get() && footings_.size() == levelModel->partList.size();
  const std::uint64_t readAt = walkableStamp_;
  walkableStamp_ = engine::Transform::TakeChangeStamp();
  if (const engine::BoxCollider* floor = floor_.Get()) walkable_.Add(WorldBox(*floor));
  const auto& parts = levelModel->partList;
  if (footings_.size() != parts.size() || walkableLevel_ != levelModel.get()) {
    footings_.clear();
    for (const auto& part : parts) {
      const GameObject* object = part->viewObject.Get();
      footings_.push_back(
          {engine::Ref<engine::BoxCollider>(object != nullptr ? object->GetComponent<engine::BoxCollider>() : nullptr),
           std::nullopt});
    }
  }
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (FootingMayHaveChanged(i, readFromThisLevel, readAt)) ReadFooting(i);
    if (footings_[i].box) walkable_.Add(*footings_[i].box);
  }
  walkableLevel_ = levelModel.get();
  walkableEaten_ = levelModel->totalPartEaten();
  walkableHadFloor_ = floor_.Get() != nullptr;
  walkableStale_ = !CollectPartRoots();
}

// A part's own stamp covers its pose, its parent, its activity and those of its ancestors, so
// a part whose tree did not change keeps the footing read before.
bool TermiteGameLogic::FootingMayHaveChanged(std::size_t part, bool readFromThisLevel, std::uint64_t readAt) const {
  if (!readFromThisLevel) return true;
  const GameObject* object = levelModel->partList[part]->viewObject.Get();
  return object == nullptr ? footings_[part].box.has_value() : object->transform().ChangedSince(readAt);
}

void TermiteGameLogic::ReadFooting(std::size_t part) {
  PartFooting& footing = footings_[part];
  footing.box.reset();
  const PartModel& model = *levelModel->partList[part];
  const GameObject* object = model.viewObject.Get();
  const engine::BoxCollider* collider = footing.collider.Get();
  if (model.isCompleted || object == nullptr || !object->ActiveInHierarchy() || collider == nullptr) return;
  footing.box = WorldBox(*collider);
}

bool TermiteGameLogic::WalkableUpToDate() const {
  if (walkableStale_ || walkableLevel_ != levelModel.get() || walkableEaten_ != levelModel->totalPartEaten()) {
    return false;
  }
  const engine::BoxCollider* floor = floor_.Get();
  if ((floor != nullptr) != walkableHadFloor_ ||
      (floor != nullptr && floor->transform().ChangedSince(walkableStamp_))) {
    return false;
  }
  return std::all_of(walkableRoots_.begin(), walkableRoots_.end(), [this](const engine::Ref<GameObject>& root) {
    return root && !root->transform().ChangedSince(walkableStamp_);
  });
}

bool TermiteGameLogic::CollectPartRoots() {
  walkableRoots_.clear();
  if (!levelViewInstance) return false;
  const GameObject* view = &levelViewInstance->gameObject();
  for (const auto& part : levelModel->partList) {
    GameObject* o = part->viewObject.Get();
    if (o == nullptr) continue;  // gone, and with it its box
    while (o != nullptr && o->Parent() != view) o = o->Parent();
    if (o == nullptr) return false;
    const engine::Ref<GameObject> root(o);
    if (std::find(walkableRoots_.begin(), walkableRoots_.end(), root) == walkableRoots_.end()) {
      walkableRoots_.push_back(root);
    }
  }
  return true;
}

void TermiteGameLogic::LoadLevelData() {
  if (auto record = DataManager::GetObject<LevelProgressData>(ProgressKey())) {
    PartsMayHaveMoved();
    levelModel->UpdateProgress(*record);
    CheckPhysics();
    UpdateSortingList();
  }
  UpdateGameProgress();
  levelModel->eatTime = CurrentBiteTime();
  // The routine runs on the manager, which outlives this scene; it stops once this logic is gone.
  if (GameManager* manager = Manager()) {
    manager->StartRoutine(SpawnTermites(engine::Ref<TermiteGameLogic>(this)));
  } else {
    StartRoutine(SpawnTermites(engine::Ref<TermiteGameLogic>(this)));
  }
}

engine::Routine TermiteGameLogic::SpawnTermites(engine::Ref<TermiteGameLogic> self) {
  co_await engine::NextFrame();
  for (float i = 0; self && i < self->numberData->value; i += 1) {
    co_await engine::WaitSeconds{0.25f};
    if (!self) co_return;
    self->AddTermite();
  }
}

engine::Transform& TermiteGameLogic::RandomRestPoint() {
  const auto& points = levelViewInstance->randomPointOutSideOfCamera;
  return *points[static_cast<std::size_t>(engine().GetRandom().Range(0, static_cast<int>(points.size())))];
}

void TermiteGameLogic::AddTermite() {
  GameObject& level = levelViewInstance->gameObject();
  GameObject& object = engine().Instantiate(termiteViewTemplate->gameObject(), &level);
  object.transform().SetPosition(RandomRestPoint().Position());
  object.SetActive(true);
  TermiteView& view = *object.GetComponent<TermiteView>();
  view.myTransform = engine::Ref<engine::Transform>(&object.transform());

  const int id = static_cast<int>(levelModel->termitesView.size());
  auto controller = std::make_unique<TermiteController>(id);
  TermiteController& t = *controller;
  tickTokens_.push_back(myUpdate.Add([&t] { t.Tick(); }));
  levelModel->termiteControllers.push_back(std::move(controller));
  levelModel->termitesView.emplace_back(&view);
  object.SetName(fmt::format("Termite -> {}", levelModel->termitesView.size()));

  t.SetView(view);
  t.gameLogic = this;
  t.targetProgress = CurrentBiteTime();
  t.UpdateWalkingSpeed(speedData->value);
  t.SwitchState(TermiteState::Idle_No_Target);
}

// Heights are read once per part. The list is rebuilt only when its order may have changed (a
// part came back free, a physics step moved pieces), so that while the chair
// stands still choosing a part costs the same however many parts the level has.
void TermiteGameLogic::UpdateSortingList() {
  partOrderStale_ = false;
  stepsAtLastSort_ = engine().Physics().SimulatedSteps();
  std::vector<std::pair<float, PartModel*>> free;
  for (const auto& part : levelModel->partList) {
    if (!part->isCompleted && !part->isTermiteActive()) free.emplace_back(part->floorDistance(), part.get());
  }
  std::stable_sort(free.begin(), free.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  levelModel->nearrestPart.clear();
  for (const auto& [height, part] : free) levelModel->nearrestPart.push_back(part);
}

PartModel* TermiteGameLogic::GetTarget() const {
  const auto& candidates = levelModel->nearrestPart;
  auto free = [](const PartModel* p) { return !p->isCompleted && !p->isTermiteActive(); };
  for (PartModel* p : candidates) {
    if (free(p) && p->GetHeight() <= TermiteController::Y_HEIGHT_FOR_PART) return p;
  }
  auto any = std::find_if(candidates.begin(), candidates.end(), free);
  return any != candidates.end() ? *any : nullptr;
}

// A part request used to reset the eating time to the authored per-part time, so a
// bought hunger upgrade lasted only until the termite's next part. The authored time is now
// scaled by the current hunger row, so upgrades last.
float TermiteGameLogic::PartEatingTime(float biteTime) const {
  const float firstRow = hungerData->raws.front().biteTime;
  return firstRow > 0 ? timeReqToEatOnePart * biteTime / firstRow : timeReqToEatOnePart;
}

void TermiteGameLogic::PartRequestByTermite(TermiteController& t) {
  if (PartModel* part = GetTarget()) {
    t.targetPart = part;
    t.targetProgress = PartEatingTime(CurrentBiteTime());
    part->AddTermite(&t);
    std::erase(levelModel->nearrestPart, part);
    t.SwitchState(TermiteState::Moving_Towards_Target);
    if (PartOrderMayHaveChanged()) UpdateSortingList();
  } else {
    levelModel->hasNewTarget = false;
    MoveTermiteToWardsRestPoint(t);
  }
}

void TermiteGameLogic::MoveTermiteToWardsRestPoint(TermiteController& t) {
  t.idlePointOutSideOfCamera = engine::Ref<engine::Transform>(&RandomRestPoint());
  t.SwitchState(TermiteState::Moving_Towards_Idle_Point);
}

void TermiteGameLogic::OnEating() {
  if (IsSoundOn() && termiteEatSound && !termiteEatSound->IsPlaying() && !isGameOver) {
    termiteEatSound->Play();
  }
}

void TermiteGameLogic::LeftPart(TermiteController& t, PartModel& part) {
  if (part.isCompleted) engine::Log::Error("Invalid condition. Some thing is wrong");
  t.targetPart = nullptr;
  part.RemoveTermite(&t);
  if (!part.isTermiteActive()) {
    levelModel->nearrestPart.push_back(&part);
    partOrderStale_ = true;  // sorted in after the next request
    // A free part again: termites still out must keep asking, or the swarm would retire and end
    // the level with this part uneaten.
    levelModel->hasNewTarget = true;
  }
  // Asking again at once sent it straight back to the same part, so it hovered up there
  // until the part came down; it walks off to a rest point first and asks from there.
  MoveTermiteToWardsRestPoint(t);
  if (!part.isTermiteActive()) LowerOutOfReach(part);
}

// A part above reach that no eaten support will ever bring down kept termites walking
// up to it and back for good, and the level never ended. Such a part drops now; one that already
// dropped and came to rest out of reach is given up unpaid, so the level can still end.
void TermiteGameLogic::LowerOutOfReach(PartModel& part) {
  GameObject* object = part.viewObject.Get();
  if (object == nullptr || part.isCompleted) return;
  PartsMayHaveMoved();
  auto* loose = object->GetComponent<PhysicsObject>();
  if (loose == nullptr) {
    loose = &object->AddComponent<PhysicsObject>();
    loose->targetObjectView = levelViewInstance;
    loose->ApplyPhysics();
    return;
  }
  const auto& waiting = levelViewInstance->physicsObjects;
  if (std::find(waiting.begin(), waiting.end(), engine::Ref<PhysicsObject>(loose)) != waiting.end()) return;
  const auto* body = object->GetComponent<engine::Rigidbody>();
  if (body != nullptr && !body->IsSleeping()) return;  // still falling or settling
  engine::Log::Warning(fmt::format("{} stays out of reach; given up", object->Name()));
  levelModel->CompletePart(part);
  UpdateGameProgress();
  CheckPhysics();
  UpdateSortingList();
}

// The coin and the eaten part are one game action: both are stored in one commit, so a
// kill can neither lose a paid part's coin nor bring back a paid part to pay again. Parts
// finished in the same frame share it (see finishesThisFrame_).
void TermiteGameLogic::OnPartFinished(TermiteController& t) {
  finishesThisFrame_.Join();
  PartModel& part = *t.targetPart;
  const engine::Vector3 position = part.transform ? part.transform->Position() : engine::Vector3{};
  GiveCoinToPlayer(position, coinRewardPerBite() * profitMultiplier);
  const std::vector<TermiteController*> eaters = part.GetListOfTermites();
  part.ClearTermits();
  if (IsSoundOn() && !biteSounds.empty()) {
    auto& sound =
        biteSounds[static_cast<std::size_t>(engine().GetRandom().Range(0, static_cast<int>(biteSounds.size())))];
    if (sound && !sound->IsPlaying()) sound->Play();
  }
  for (TermiteController* e : eaters) e->targetPart = nullptr;
  levelModel->CompletePart(part);
  UpdateGameProgress();
  t.totalPartAteOnRound += 1;
  CheckPhysics();
  if (PartOrderMayHaveChanged()) UpdateSortingList();
  onPartFinishEvent.Raise(t);
  const bool levelEaten = levelModel->totalPartEaten() == levelModel->totalPart();
  for (TermiteController* e : eaters) {
    if (levelEaten) {
      MoveTermiteToWardsRestPoint(*e);
    } else {
      e->SwitchState(TermiteState::Ready_For_Next);
    }
  }
}

void TermiteGameLogic::OnReadyForNextPart(TermiteController& t) {
  const int perRound = hungerData->GetCurrentLevelData().totalPartProcessInEachRound;
  if (t.totalPartAteOnRound < perRound && levelModel->hasNewTarget) {
    PartRequestByTermite(t);
  } else {
    MoveTermiteToWardsRestPoint(t);
  }
}

void TermiteGameLogic::OnIdlePointReached(TermiteController& t) {
  t.totalPartAteOnRound = 0;
  if (levelModel->hasNewTarget) {
    t.SwitchState(TermiteState::Idle_No_Target);
    return;
  }
  t.SwitchState(TermiteState::Idle);
  levelModel->disableTermites.push_back(&t);
  myUpdate.Remove(tickTokens_[static_cast<std::size_t>(t.maggotId())]);
  if (TermiteView* view = t.view()) view->gameObject().SetActive(false);
  if (levelModel->disableTermites.size() == levelModel->termiteControllers.size()) {
    engine::Log::Record(engine::LogLevel::Error, "Game Finished");
    // A finished chair must not come back eaten four levels later, when it could
    // never complete again; its record goes with the level.
    // One commit with the manager's completion, which listens to the event.
    DataManager::Transaction completion;
    DataManager::DeleteKey(ProgressKey());
    isGameOver = true;
    onGameLevelCompleted.Raise();
  }
}

bool TermiteGameLogic::PartOrderMayHaveChanged() const {
  return partOrderStale_ || engine().Physics().SimulatedSteps() != stepsAtLastSort_;
}

void TermiteGameLogic::CheckPhysics() {
  PartsMayHaveMoved();
  auto& pieces = levelViewInstance->physicsObjects;
  const auto copy = pieces;
  for (const auto& piece : copy) {
    if (piece && piece->IsUnsupported()) {
      piece->ApplyPhysics();
      std::erase(pieces, piece);
    }
  }
}

void TermiteGameLogic::UpdateGameProgress() {
  const int total = levelModel->totalPart();
  const float progress =
      total == 0 ? 0.0f
                 : std::clamp(static_cast<float>(levelModel->totalPartEaten()) / static_cast<float>(total), 0.0f, 1.0f);
  OnProgressUpdate(progress);
}

void TermiteGameLogic::CommitFinishesThisFrame() {
  // A level completed since keeps no record: its completion deleted it in this same action.
  finishesThisFrame_.Commit([this] {
    if (!isGameOver) StoreLevelData();
  });
}

void TermiteGameLogic::StoreLevelData() {
  if (!levelModel) return;
  LevelProgressData record = levelModel->GenerateDataForSaveProgress();
  engine::Log::Info("Progress stored");
  DataManager::SetObject(ProgressKey(), record);
}

void TermiteGameLogic::OnNumberDataUpdated() {
  AddTermite();
  OnNewBugAdded();
}

void TermiteGameLogic::OnHungerDataUpdated() { UpdateTermiteEatSpeed(CurrentBiteTime()); }

void TermiteGameLogic::OnSpeedDataUpdated() { UpdateTermiteWalkingSpeed(speedData->value); }

void TermiteGameLogic::UpdateTermiteEatSpeed(float biteTime) {
  engine::Log::Info(fmt::format("UpdateTermiteEatSpeed : {}", biteTime));
  levelModel->eatTime = biteTime;
  for (auto& t : levelModel->termiteControllers) t->targetProgress = PartEatingTime(biteTime);
}

void TermiteGameLogic::UpdateTermiteWalkingSpeed(float speed) {
  engine::Log::Info(fmt::format("UpdateTermiteWalkingSpeed : {}", speed));
  for (auto& t : levelModel->termiteControllers) t->UpdateWalkingSpeed(speed);
}

}  // namespace nibblewick
