// LoadingScene.cpp
#include "ui/LoadingScene.h"

#include "BuildInfo.h"

#include <algorithm>

#include "config/RemoteConfigUtility.h"
#include "core/Constants.h"
#include "core/RoundHalfEven.h"
#include "core/StaticData.h"
#include "engine/Engine.h"
#include "engine/diagnostics/Log.h"
#include "engine/scene/Scene.h"
#include "persistence/DataManager.h"

namespace nibblewick {
namespace {

// With LoadingFill's interpolation these two set the bar during the load: progress 0.5 gives 0.2 +
// 0.79 * 0.5 = 0.595.
constexpr float kLoadStart = 0.2f;  // fill when the game scene's load begins
constexpr float kLoadEnd = 0.99f;   // fill when it has loaded

// Everything authored, nothing of a run (the coin-total property is made by Init).
std::shared_ptr<GameDataWrapper> WorkingCopy(const GameDataWrapper& authored) {
  // Fields are copied one by one, so a new authored field keeps its default in the copy until a
  // line is added here.
  auto copy = std::make_shared<GameDataWrapper>();
  copy->gameType = authored.gameType;
  copy->gameOrder = authored.gameOrder;
  copy->defaultStartingCoin = authored.defaultStartingCoin;
  copy->earning = authored.earning;
  copy->earningMultiplier = authored.earningMultiplier;
  copy->levelGrowth = authored.levelGrowth;
  copy->speedData = authored.speedData;
  copy->numberData = authored.numberData;
  copy->hungerData = authored.hungerData;
  copy->additionGameData = authored.additionGameData;
  return copy;
}

}  // namespace

void LoadingScene::Start() { StartRoutine(Prepare()); }

engine::Routine LoadingScene::Prepare() {
  std::vector<std::shared_ptr<GameDataWrapper>> copies;
  copies.reserve(gameDataWrappers.size());
  for (const auto& authored : gameDataWrappers) copies.push_back(WorkingCopy(*authored));
  // Copied before the move below, which empties the local vector; this component and StaticData
  // then share the same records.
  gameDataWrappers = copies;
  StaticData::gameDataWrappers() = std::move(copies);
  tempProgressForUI = 0.1f;
  // StartGameRoutine goes on after the game scene has become active, so this object has to outlive
  // its own scene; the routine destroys it at the end.
  engine().DontDestroyOnLoad(gameObject());
  if (DataManager::GetBool("IsReset", false)) {
    DataManager::DeleteAllData();
    co_await engine::NextFrame();
    DataManager::Save();
    co_await engine::NextFrame();
    DataManager::SetBool("IsReset", false);
    co_await engine::NextFrame();
  }
  ShowDebugLine();
}

void LoadingScene::ShowDebugLine() {
  auto* line = debugText.Get();
  if (line == nullptr) return;
  if (Constants::TEST_MODE()) line->SetText(std::string("Debug Build ") + NIBBLEWICK_VERSION);
  line->SetEnabled(Constants::TEST_MODE());
}

void LoadingScene::StartGame() { StartRoutine(StartGameRoutine()); }

engine::Routine LoadingScene::StartGameRoutine() {
  tempProgressForUI = 0.1f;
  for (const auto& plugin : plugins) {
    if (auto* object = plugin.Get()) {
      object->SetActive(true);
      engine::Log::Debug("Plugin Activate => " + object->Name());
    }
  }
  Utility::RemoteConfigUtility::Init();
  Utility::RemoteConfigUtility remoteConfig;
  engine::Routine fetch = remoteConfig.InitializeRemoteConfig();
  // The scene load waits for the fetch to finish; until then the bar eases towards 0.1.
  co_await fetch;
  co_await engine::NextFrame();
  // From here until the reset below, LateUpdate takes the bar from the load's progress instead of
  // easing it.
  asyncOperation = engine().Scenes().LoadSceneAsync(sceneIndex);
  while (!asyncOperation->IsDone()) co_await engine::WaitFrames{3};
  while (!IsActiveSceneTheGame()) co_await engine::WaitFrames{3};
  asyncOperation.reset();
  co_await engine::WaitFrames{5};
  // The target rises by one per second and may pass 1, which lets the easing reach a full bar
  // instead of creeping up to it: fill 0.99, target 1.5 and a frame of 0.02 s give 1.0002, clamped
  // to 1. Without a bar the loop ends at once.
  while (progress && progress->FillAmount() < 1) {
    tempProgressForUI += engine().Time().deltaTime;
    co_await engine::NextFrame();
  }
  co_await engine::WaitFrames{6};
  engine().Destroy(gameObject());
}

bool LoadingScene::IsActiveSceneTheGame() { return engine().Scenes().ActiveScene().BuildIndex() == sceneIndex; }

float LoadingScene::LoadingFill(float currentFill, float loadProgress) {
  // Taking the larger value keeps a bar already at 0.7 there while the load only accounts for
  // 0.595.
  return engine::Clamp01(std::max(engine::Lerp(kLoadStart, kLoadEnd, loadProgress), currentFill));
}

float LoadingScene::EasedFill(float currentFill, float target, float deltaTime) {
  // The frame time is the share of the remaining distance covered: from 0 towards 0.1, a 0.02 s
  // frame adds 0.002.
  return engine::Clamp01(engine::Lerp(currentFill, target, deltaTime));
}

// A fill of 0.125 is 12.5 and reads "12%"; 0.375 is 37.5 and reads "38%".
std::string LoadingScene::PercentText(float fill) { return std::to_string(RoundHalfEven(fill * 100)) + "%"; }

void LoadingScene::LateUpdate() {
  auto* bar = progress.Get();
  if (bar == nullptr) return;
  float fill = 0;
  if (asyncOperation) {
    fill = LoadingFill(bar->FillAmount(), asyncOperation->Progress());
    // Keeps the target level with the bar, so that easing continues from this fill once the load
    // is dropped, not back towards 0.1.
    tempProgressForUI = fill;
  } else {
    fill = EasedFill(bar->FillAmount(), tempProgressForUI, engine().Time().deltaTime);
  }
  bar->SetFillAmount(fill);
  if (auto* percent = text.Get()) percent->SetText(PercentText(fill));
}

}  // namespace nibblewick
