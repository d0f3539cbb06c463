// BitingGameLogic.cpp
#include "games/bedroom/BitingGameLogic.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/diagnostics/Log.h"
#include "engine/flow/Tween.h"
#include "persistence/DataManager.h"

namespace nibblewick {

void BitingGameLogic::StartPersonLevel() {
  if (person) person->gameObject().SetActive(true);
  if (Room) Room->SetActive(true);
  totalBite = person ? person->SpotCount() : 0;
  if (totalBite == 0) engine::Log::Error("the person has no spots to bite");
  if (person && person->animationHandler) {
    poseToken_ = person->animationHandler->animationHandler.onAnimationPlay.Add(
        [this](const AnimationHandler::State& state) { DoFlyAwayMosquitos(state); });
  }
  StartPoseTimer();
}

// NOTE: the extra track shortens the wait with every purchase; below the time a bite takes, no
// bite could finish between two turns and the level could never end. The wait is therefore at
// least two bite times (the track's first value in both games).
float BitingGameLogic::PoseWaitSeconds() const {
  return std::max(additionGameData->value, kBiteTimesPerPose * BiteTime());
}

void BitingGameLogic::StartPoseTimer() {
  const engine::Ref<Person> who = person;
  DelayCallForManAction(PoseWaitSeconds(), [who] {
    if (Person* p = who.Get()) p->PlayANimt();
  });
}

void BitingGameLogic::DoFlyAwayMosquitos(const AnimationHandler::State& /*state*/) {
  FleeAll();
  StartPoseTimer();
  PlayOneOf(reactionSounds);
}

void BitingGameLogic::OnDisable() {
  engine().Tweens().KillTweensOf(*this);
  if (person && person->animationHandler) person->animationHandler->animationHandler.onAnimationPlay.Remove(poseToken_);
  poseToken_ = 0;
}

void BitingGameLogic::RestoreRecord() { bugGameProgressData = LoadBugGameProgress(LevelId(), totalBite); }

// NOTE: the level ends one bite after the last spot, so the count runs one past the spots; the
// share reported stops at 1, the full bar, or the screen would end a level of 12 spots at 108 %.
void BitingGameLogic::ReportProgress() {
  const float bitten =
      totalBite > 0 ? static_cast<float>(bugGameProgressData.totalBite) / static_cast<float>(totalBite) : 0.0f;
  OnProgressUpdate(std::min(bitten, 1.0f));
}

// The coin and the bite count that paid it are one commit, unthrottled: a kill between
// them lost the coin, or brought the bite back to pay again.
void BitingGameLogic::PayForBite(engine::Vector3 where) {
  DataManager::Transaction bite;
  GiveCoinToPlayer(where, coinRewardPerBite() * profitMultiplier);
  StoreLevelData();
}

bool BitingGameLogic::CompleteIfAllBitten() {
  if (bugGameProgressData.totalBite <= totalBite) return false;
  CompleteLevel();
  return true;
}

// NOTE: the record goes with the completed level: read back at this game's next visit, a count
// past the spots would end that level at its first bite.
void BitingGameLogic::CompleteLevel() {
  DataManager::Transaction completion;  // one commit with the manager's completion, a listener
  DataManager::DeleteKey(ProgressKey());
  isGameOver = true;
  onGameLevelCompleted.Raise();
}

void BitingGameLogic::StoreLevelData() {
  if (isGameOver) return;  // the completed level's record is gone for good
  StoreBugGameProgress(bugGameProgressData, LevelId());
}

void BitingGameLogic::PlayOneOf(const std::vector<engine::Ref<engine::AudioSource>>& sounds) {
  if (!IsSoundOn() || isGameOver || sounds.empty()) return;
  const auto& sound = sounds[static_cast<std::size_t>(engine().GetRandom().Range(0, static_cast<int>(sounds.size())))];
  if (sound && !sound->IsPlaying()) sound->Play();
}

}  // namespace nibblewick
