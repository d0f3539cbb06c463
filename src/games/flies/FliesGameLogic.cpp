// FliesGameLogic.cpp
#include "games/flies/FliesGameLogic.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/diagnostics/Log.h"
#include "engine/scene/GameObject.h"
#include "persistence/DataManagerRecords.h"

namespace nibblewick {

using engine::Vector3;

std::string FliesGameLogic::ProgressKey() const {
  return "fly_progress_" + (cakeGameLevelView ? cakeGameLevelView->levelId : std::string());
}

// [SECTION] Start and restore

void FliesGameLogic::LoadGame() {
  // Init fills cakePartViews with the edible pieces, so it has to run before the queue is built
  // from them.
  cakeGameLevelView->Init();
  partsEatenByFlies.clear();
  remainingParts.clear();
  for (const auto& part : cakeGameLevelView->cakePartViews) {
    if (part) remainingParts.push_back(part.Get());
  }
  edibleParts_ = static_cast<int>(remainingParts.size());
  engine::Log::Info("Cake part" + std::to_string(edibleParts_));
  UpdateProgress();
  isCakeFirstPartFinished = false;
  StartShooTimer();
}

void FliesGameLogic::LoadLevelData() {
  const int totalFlies = static_cast<int>(numberData->value);
  // The routine waits a frame before its first fly, so the restore below has already taken the
  // eaten pieces out of remainingParts when flies begin to claim parts.
  StartRoutine(SpawnFlies(totalFlies));
  engine::Log::Info("Total flies " + std::to_string(totalFlies));
  auto record = DataManager::GetObject<LevelProgressData>(ProgressKey());
  if (!record) {
    engine::Log::Info("Progress is null");
    progressData = LevelProgressData{};
    return;
  }
  progressData = *record;
  UpdateSound();
  engine::Log::Info("Progress Load and updated");
  ApplyRecord(*record);
  UpdateProgress();
}

// Matches record and cake by position, so only the common length is applied when their sizes
// differ. With a bite time of 3, repaired times of 3.2 and 1.5 hide the first piece as eaten and
// start the second again from 0; a time of exactly 3 also counts as unfinished.
void FliesGameLogic::ApplyRecord(const LevelProgressData& record) {
  const auto& parts = cakeGameLevelView->cakePartViews;
  if (parts.size() != record.progressArray.size()) engine::Log::Info("Progress is not matched");
  const std::size_t count = std::min(parts.size(), record.progressArray.size());
  const float biteTime = CurrentBiteTime();
  std::unordered_set<CakePartView*> eatenNow;
  for (std::size_t i = 0; i < count; ++i) {
    CakePartView* part = parts[i].Get();
    if (part == nullptr) continue;
    // Mended as the termite record is: damaged times start again, surplus times are ignored.
    part->time = RepairedProgress(record.progressArray[i], biteTime, i);
    if (part->time > biteTime) {
      part->isCompleted = true;
      part->gameObject().SetActive(false);
      eatenNow.insert(part);
      partsEatenByFlies.push_back(part);
    } else {
      part->time = 0;  // partial eating is not restored
    }
  }
  // The set lets one pass drop the eaten pieces while the others keep their order, which is the
  // order flies take them in.
  std::erase_if(remainingParts, [&eatenNow](CakePartView* part) { return eatenNow.contains(part); });
}

engine::Routine FliesGameLogic::SpawnFlies(int totalFlies) {
  co_await engine::NextFrame();
  for (int i = 0; i < totalFlies; ++i) {
    co_await engine::WaitSeconds{0.1f};
    GenerateFly();
  }
}

// [SECTION] Flies

void FliesGameLogic::GenerateFly() {
  const float biteTime = CurrentBiteTime();
  const float speed = speedData->value;
  engine::GameObject& object = engine().Instantiate(flyBehaviourTemplate->gameObject(), &gameObject());
  FlyBehaviour& fly = *object.GetComponent<FlyBehaviour>();
  flies.emplace_back(&fly);
  // Placed before the trip is planned: when no part is left, the route ends at the fly's current
  // position, which has to be the spawn place by then.
  object.transform().SetPosition(RandomChildPosition(spawnPoints));
  object.SetActive(true);
  fly.Init(*this);
  // Capturing fly by reference binds the component itself, not the local name, so the handler
  // works after this method returns for as long as the fly exists.
  if (fly.worldUIButton) fly.worldUIButton->onClick.Add([this, &fly] { OnFlyClicked(fly); });
  StartTripFromRest(fly);
  fly.SetSpeed(speed);
  fly.SetbiteTime(biteTime);
  if (fly.pathFollower) fly.pathFollower->gameObject().SetActive(true);
}

void FliesGameLogic::RequestCakePartByFly(FlyBehaviour& fly) {
  StartTripFromRest(fly);
  UpdateSound();
}

// The route to the first free part, or back round to rest when none is left.
void FliesGameLogic::StartTripFromRest(FlyBehaviour& fly) {
  // A part leaves the queue as it is claimed, so two flies cannot head for the same one; an
  // unfinished part comes back through DoPartLeftUnfinished.
  if (CakePartView* part = TakeFirstRemaining()) {
    fly.SetCakePart(part);
    std::vector<Vector3> path = GetForwardPath();
    path.push_back(part->transform().Position());
    fly.StartFromFirstWaypoint(path, true);
    fly.SetState(FlyState::MovingTowardsCake);
  } else {
    std::vector<Vector3> path = GetReversePath();
    path.push_back(fly.FlyingPosition());
    fly.StartFromFirstWaypoint(path, true);
    fly.SetState(FlyState::MovingBackForRest);
  }
}

// The coin and the eaten part are one commit, unthrottled: a kill between them lost the
// coin or brought the paid part back to pay again. Parts finished in the same frame share it.
void FliesGameLogic::OnCakePartFinish(FlyBehaviour& fly, CakePartView& part) {
  finishesThisFrame_.Join();
  UpdateSound();
  part.isCompleted = true;
  part.gameObject().SetActive(false);
  partsEatenByFlies.push_back(&part);
  isCakeFirstPartFinished = true;
  // Lets go of the eaten part, so a later shoo cannot put it back into the queue.
  fly.SetCakePart(nullptr);
  fly.totalPartEat += 1;
  GiveCoinToPlayer(part.transform().Position(), coinRewardPerBite());
  const int perRound = hungerData->GetCurrentLevelData().totalPartProcessInEachRound;
  // The part just eaten is already counted: with 3 parts per round the fly goes on after its first
  // and second, and after the third resets its count and leaves for rest. An empty queue ends the
  // round early.
  if (fly.totalPartEat < perRound && !remainingParts.empty()) {
    CakePartView* next = TakeFirstRemaining();
    fly.SetCakePart(next);
    std::vector<Vector3> path{fly.FlyingPosition()};
    for (const Vector3& p : GetRandomPointNearCakePath()) path.push_back(p);
    path.push_back(next->transform().Position());
    fly.StartFromFirstWaypoint(path, true);
    fly.SetState(FlyState::MovingTowardsCake);
  } else {
    fly.totalPartEat = 0;
    engine::Log::Info("Reset point");
    std::vector<Vector3> path{fly.FlyingPosition()};
    for (const Vector3& p : GetReversePath()) path.push_back(p);
    fly.StartFromFirstWaypoint(path, false);
    fly.SetState(FlyState::MovingBackForRest);
  }
  // Comes before UpdateProgress, which may set isGameOver and so silence the bite of the last
  // piece.
  if (IsSoundOn() && !isGameOver) PlayRandom(biteSounds);
  UpdateProgress();
  // Called again because UpdateProgress may just have ended the game, and the flying sound must
  // then stop.
  UpdateSound();
}

// Runs from both LateUpdate and OnDisable, so finishes are still committed if the component is
// disabled before its late update. When the last piece has completed the cake, StoreLevelData
// returns early and the deleted record is not written again.
void FliesGameLogic::CommitFinishesThisFrame() {
  finishesThisFrame_.Commit([this] { StoreLevelData(); });
}

void FliesGameLogic::OnReachedToRestPoint(FlyBehaviour& fly) {
  UpdateSound();
  fly.SetState(remainingParts.empty() ? FlyState::idle : FlyState::ReadyForTarget);
}

void FliesGameLogic::OnFlyClicked(FlyBehaviour& fly) {
  engine::Log::Info("OnFlyClicked");
  fly.StartTapBoost();
}

CakePartView* FliesGameLogic::TakeFirstRemaining() {
  if (remainingParts.empty()) return nullptr;
  CakePartView* part = remainingParts.front();
  remainingParts.pop_front();
  return part;
}

// [SECTION] Shooing

void FliesGameLogic::Update() {
  if (IsInvoking(kShooTimer)) manAction.Raise(0);
}

// An invocation of this component: it ends with the scene, so the timer cannot outlive it.
// NOTE: a wait that is not a positive number of seconds (from damaged game data) would shoo
// the flies every frame and the cake could never be eaten; the cook then does not shoo.
void FliesGameLogic::StartShooTimer() {
  const float wait = additionGameData->value;
  // Written as !(wait > 0) because a comparison with NaN is false, so NaN is caught here too;
  // isfinite then rejects infinity.
  if (!(wait > 0) || !std::isfinite(wait)) {
    engine::Log::Warning(
        fmt::format("shoo interval {} is not a positive number of seconds; the cook does not shoo", wait));
    return;
  }
  // One invocation covers one wait, and LoopCharacterAnimation starts the next, so a changed
  // interval takes effect from the following wait.
  Invoke(kShooTimer, wait, [this] { LoopCharacterAnimation(); });
}

void FliesGameLogic::LoopCharacterAnimation() {
  // Restarted before the early return below, or the timer would stop for good if it ran out before
  // a piece was eaten.
  StartShooTimer();
  // LoadGame clears this flag and ApplyRecord does not set it, so after a restore the shooing
  // waits for a piece finished in this visit.
  if (!isCakeFirstPartFinished) return;
  if (animatedCharacter) {
    switch (engine().GetRandom().Range(0, 3)) {
      case 0: animatedCharacter->PlayOneFastAnimation(); break;
      case 1: animatedCharacter->PlayOneHandAnimation(); break;
      default: animatedCharacter->PlayTwoHandAnimation(); break;
    }
  }
  DoFlyAwayFromCake();
}

void FliesGameLogic::DoFlyAwayFromCake() {
  if (IsSoundOn() && !isGameOver) PlayRandom(reactionSounds);
  for (const auto& ref : flies) {
    FlyBehaviour* fly = ref.Get();
    if (fly == nullptr || (fly->flyState() != FlyState::MovingTowardsCake && fly->flyState() != FlyState::Eating)) {
      continue;
    }
    std::vector<Vector3> path{fly->FlyingPosition()};
    for (const Vector3& p : GetReversePathForFlyAway()) path.push_back(p);
    fly->StartFromFirstWaypoint(path, false);
    fly->SetState(FlyState::MovingBackDueToFear);
    DoPartLeftUnfinished(*fly);
  }
}

void FliesGameLogic::DoPartLeftUnfinished(FlyBehaviour& fly) {
  CakePartView* part = fly.targetPart();
  if (part == nullptr) return;
  fly.SetCakePart(nullptr);
  // At the front, the part is the next to be claimed. With C waiting, shooing flies that hold A
  // and then B leaves the queue as B, A, C.
  remainingParts.push_front(part);
}

// [SECTION] Paths

Vector3 FliesGameLogic::RandomChildPosition(const engine::Ref<engine::Transform>& routePoint) {
  engine::Transform* t = routePoint.Get();
  if (t == nullptr) return Vector3::Zero();
  if (t->ChildCount() == 0) return t->Position();
  return t->GetChild(engine().GetRandom().Range(0, t->ChildCount())).Position();
}

std::vector<Vector3> FliesGameLogic::GetForwardPath() {
  // at() throws std::out_of_range when fewer than three route points are authored, where [] would
  // be undefined behaviour.
  return {RandomChildPosition(points.at(2)), RandomChildPosition(points.at(1)), RandomChildPosition(points.at(0))};
}

std::vector<Vector3> FliesGameLogic::GetReversePath() {
  return {RandomChildPosition(points.at(0)), RandomChildPosition(points.at(1)), RandomChildPosition(points.at(2))};
}

std::vector<Vector3> FliesGameLogic::GetRandomPointNearCakePath() {
  return {RandomChildPosition(points.at(0)), RandomChildPosition(points.at(0))};
}

std::vector<Vector3> FliesGameLogic::GetReversePathForFlyAway() {
  return {RandomChildPosition(flyAwayPoints.at(0)), RandomChildPosition(flyAwayPoints.at(1)),
          RandomChildPosition(flyAwayPoints.at(2))};
}

std::vector<Vector3> FliesGameLogic::GetForwardPathForFlyAway() {
  std::vector<Vector3> path = GetReversePathForFlyAway();
  std::reverse(path.begin(), path.end());
  return path;
}

// [SECTION] Progress, sound, saving

void FliesGameLogic::UpdateProgress() {
  const int eaten = static_cast<int>(partsEatenByFlies.size());
  // NOTE: a cake without edible pieces would report 0 / 0, not a number, to the progress bar;
  // it is complete, so it reports 1.
  OnProgressUpdate(edibleParts_ == 0 ? 1.0f : static_cast<float>(eaten) / static_cast<float>(edibleParts_));
  // With 12 edible pieces, 3 eaten reports 0.25 and goes no further; the twelfth passes this line
  // and completes the level.
  if (eaten < edibleParts_) return;
  if (!isGameOver) {
    // NOTE: a finished cake must not come back eaten on the next visit to this game, where it
    // would complete at once; its record goes with the level.
    DataManager::DeleteKey(ProgressKey());
  }
  isGameOver = true;
  onGameLevelCompleted.Raise();
}

void FliesGameLogic::UpdateSound() {
  if (!flyingSound) return;
  if (!IsSoundOn() || isGameOver) {
    flyingSound->Stop();
  } else if (!flyingSound->IsPlaying()) {
    flyingSound->Play();
  }
}

void FliesGameLogic::PlayRandom(const std::vector<engine::Ref<engine::AudioSource>>& sounds) {
  if (sounds.empty()) return;
  const auto& sound = sounds[static_cast<std::size_t>(engine().GetRandom().Range(0, static_cast<int>(sounds.size())))];
  if (sound && !sound->IsPlaying()) sound->Play();
}

void FliesGameLogic::StoreLevelData() {
  // A completed level keeps no record (see UpdateProgress).
  if (isGameOver || !cakeGameLevelView) return;
  progressData.levelId = cakeGameLevelView->levelId;
  progressData.progressArray.clear();
  // Times are stored but not isCompleted; ApplyRecord tells eaten pieces by their time. A null
  // piece still writes 0, so later entries keep the index they are matched by.
  for (const auto& part : cakeGameLevelView->cakePartViews) progressData.progressArray.push_back(part ? part->time : 0);
  progressData.transformDatas.clear();
  engine::Log::Info("Progress stored");
  DataManager::SetObject(ProgressKey(), progressData);
}

// [SECTION] Upgrades

void FliesGameLogic::OnNumberDataUpdated() {
  // LoadLevelData spawns by the total in numberData; here those flies are already spawned or on
  // their way, so an upgrade adds just one.
  GenerateFly();
  OnNewBugAdded();
  StoreLevelData();
}

void FliesGameLogic::OnHungerDataUpdated() {
  // GenerateFly gives the current bite time to new flies; the ones already in the scene have to be
  // told here.
  for (const auto& fly : flies) {
    if (fly) fly->SetbiteTime(CurrentBiteTime());
  }
  StoreLevelData();
}

void FliesGameLogic::OnSpeedDataUpdated() {
  for (const auto& fly : flies) {
    if (fly) fly->SetSpeed(speedData->value);
  }
  StoreLevelData();
}

}  // namespace nibblewick
