// BaseGameLogic.cpp: the earning rule and the shared services of every mini-game's logic.
#include "core/BaseGameLogic.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/diagnostics/Log.h"
#include "engine/flow/Tween.h"
#include "engine/scene/GameObject.h"

namespace nibblewick {

using MyCurrency::IdleCurrency;

// The four track pointers point into the record itself, and the shared gameDataWrapper taken here
// keeps that record alive for them. The info object is held by plain pointer, so it must outlive
// this logic's use of it, and its gameDataWrapper must not be null.
void BaseGameLogic::Bind(GameManager& manager, GameInfo& info, engine::Ref<GameFeedback> feedback) {
  GameDataWrapper& data = *info.gameDataWrapper;
  gameInfo = &info;
  hungerData = &data.hungerData;
  speedData = &data.speedData;
  numberData = &data.numberData;
  additionGameData = &data.additionGameData;
  gameDataWrapper = info.gameDataWrapper;
  manager_ = engine::Ref<GameManager>(&manager);
  feedback_ = std::move(feedback);
}

void BaseGameLogic::OnGameLoaded() {
  const int n = static_cast<int>(numberData->value);
  // The earning is compounded once per insect: an earning of 10 with multiplier 1.5 and 2 insects
  // gives 10 * 1.5 * 1.5 = 22.5. OnNewBugAdded then multiplies once more, to 33.75, which is what
  // a fresh load with 3 insects would compute.
  coinRewardPerBite_ = GetValueExpValue(gameDataWrapper->LevelEarning(), gameDataWrapper->earningMultiplier, n);
  engine::Log::Debug(fmt::format("coinRewardPerBite : {}", coinRewardPerBite_.ToStringInCurrency()));
}

IdleCurrency BaseGameLogic::GetValueExpValue(IdleCurrency startingValue, float mul, int level) {
  IdleCurrency v = startingValue;
  for (int i = 0; i < level; ++i) v = v * mul;
  return v;
}

void BaseGameLogic::DelayCallForManAction(float delay, std::function<void()> action) {
  // A copy that the tween's callback owns, so listeners added to manAction during the delay are
  // not called by this run.
  auto listeners = manAction.Listeners();
  engine()
      .Tweens()
      .Value(0, 1, delay,
             [listeners](float v) {
               for (const auto& l : listeners) l(v);
             })
      .SetTarget(engine::Ref<engine::Object>(this))
      .OnComplete(std::move(action));
}

void BaseGameLogic::MuteAllAudioSourcesOfTheGame(bool mute) {
  for (auto* source : gameObject().GetComponentsInChildren<engine::AudioSource>()) source->SetMute(mute);
}

bool BaseGameLogic::IsSoundOn() const {
  // Looked up again on every call because the feedback is not owned and can be gone before this
  // logic is.
  const GameFeedback* feedback = feedback_.Get();
  return feedback != nullptr && feedback->IsSoundOn();
}

void BaseGameLogic::PlayHapticLite() {
  if (GameFeedback* feedback = feedback_.Get()) feedback->PlayHapticLite();
}

void BaseGameLogic::PlayHapticMedium() {
  if (GameFeedback* feedback = feedback_.Get()) feedback->PlayHapticMedium();
}

void BaseGameLogic::PlayHapticHeavy() {
  if (GameFeedback* feedback = feedback_.Get()) feedback->PlayHapticHeavy();
}

void BaseGameLogic::OnProgressUpdate(float progress) {
  // Stored before the event is raised, so a listener that calls gameProgress() already sees the
  // new value.
  gameProgress_ = progress;
  onProgressChangeEvent.Raise(progress);
}

void BaseGameLogic::GiveCoinToPlayer(engine::Vector3 pos, IdleCurrency idleCurrency) {
  onCoinRewardReceived.Raise(pos, idleCurrency);
}

void BaseGameLogic::OnNewBugAdded() {
  coinRewardPerBite_ = GetValueExpValue(coinRewardPerBite_, gameDataWrapper->earningMultiplier, 1);
}

}  // namespace nibblewick
