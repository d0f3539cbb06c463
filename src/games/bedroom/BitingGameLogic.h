// BitingGameLogic.h: what the mosquito and the bug game share: the person on the bed with its
// spots and turning, the pose timer that makes every insect flee at each turn, the saved bite
// count, the completion one bite after the last spot, and the bite and reaction sounds.
// The base of MosquitoGameLogic and BugGameLogic; a component of their scenes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/BaseGameLogic.h"
#include "effects/AnimationHandler.h"
#include "engine/audio/AudioSource.h"
#include "engine/flow/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "games/bedroom/BugGameProgressData.h"
#include "games/bedroom/Person.h"
#include "persistence/DataManager.h"

namespace nibblewick {

class BitingGameLogic : public BaseGameLogic {
 public:
  static constexpr float kBiteTimesPerPose = 2;  // the shortest pose wait, in bite times

  // Authored.
  std::vector<engine::Ref<engine::AudioSource>> biteSounds;      // one plays per bite
  std::vector<engine::Ref<engine::AudioSource>> reactionSounds;  // one plays when the person turns
  engine::Ref<Person> person;
  engine::Ref<engine::GameObject> Room;

  // Run time.
  BugGameProgressData bugGameProgressData;
  int totalBite = 0;  // number of the person's spots

  // Raised by the person's turning after each turn: every insect flees, the pose timer starts
  // again and the person reacts.
  void DoFlyAwayMosquitos(const AnimationHandler::State& state);
  void SaveGameProgress() override { StoreLevelData(); }
  void StoreLevelData();
  std::string ProgressKey() const { return BugGameProgressKey(LevelId()); }

  // The current hunger row, read afresh at every bite.
  float BiteTime() const { return hungerData->GetCurrentLevelData().biteTime; }
  int BitesPerRound() const { return hungerData->GetCurrentLevelData().totalPartProcessInEachRound; }
  // Seconds between two turns of the person: the extra track's value, within reach of a bite.
  float PoseWaitSeconds() const;

 protected:
  BitingGameLogic() = default;
  BitingGameLogic(const BitingGameLogic&) = default;

  // "mosquitoGame" or "bugGame": the saved record's id.
  virtual std::string_view LevelId() const = 0;
  // Every insect of the level flees.
  virtual void FleeAll() = 0;

  // Shows the person and the room, counts the spots, listens to the turning and starts the
  // pose timer.
  void StartPersonLevel();
  void RestoreRecord();
  // Steps of a finished bite, in the order each game takes them.
  void CountBite() { bugGameProgressData.totalBite += 1; }
  void ReportProgress();
  // Pays for the counted bite and stores the count, in one commit.
  void PayForBite(engine::Vector3 where);
  // Completes the level once the bites exceed the spots; true when it did.
  bool CompleteIfAllBitten();
  // Whether an insect back at rest may start a new trip (else the level completes again).
  bool HasSpotsLeft() const { return totalBite >= bugGameProgressData.totalBite; }
  void CompleteLevel();
  void PlayBiteSound() { PlayOneOf(biteSounds); }
  // An insect's bite has ended at `biteAt`. After the level is complete it pays nothing more (the
  // finished game's coins are cleared; a later credit would land in a game that did not earn it)
  // and the insect leaves; otherwise the count, its coin and a completion are one commit, then the
  // insect bites another spot or, its round done, leaves the bed.
  template <class Insect>
  void FinishBite(Insect& insect, engine::Vector3 biteAt);
  // An insect is back at rest: it sets out again while spots are left, else the level completes.
  template <class Insect>
  void ReturnFromRest(Insect& insect);

  // The pose timer chain ends with the level: leaving the scene disables this logic first.
  void OnDisable() override;

 private:
  void StartPoseTimer();
  void PlayOneOf(const std::vector<engine::Ref<engine::AudioSource>>& sounds);

  engine::ListenerToken poseToken_ = 0;
};

template <class Insect>
void BitingGameLogic::FinishBite(Insect& insect, engine::Vector3 biteAt) {
  if (isGameOver) {
    insect.SetOutOfBed();
    return;
  }
  DataManager::Transaction action;
  CountBite();
  PayForBite(biteAt);
  ReportProgress();
  CompleteIfAllBitten();
  PlayBiteSound();
  if (insect.biteCount < BitesPerRound()) {
    insect.GoToOtherPimple();
  } else {
    insect.biteCount = 0;
    insect.SetOutOfBed();
  }
}

template <class Insect>
void BitingGameLogic::ReturnFromRest(Insect& insect) {
  ReportProgress();
  if (HasSpotsLeft()) {
    insect.StartMove();
  } else {
    CompleteLevel();
  }
}

}  // namespace nibblewick
