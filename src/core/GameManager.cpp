// GameManager.cpp: the level cycle, the load routine, rewards and level completion.
#include "core/GameManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "analytics/AnalyticsManager.h"
#include "core/Constants.h"
#include "core/CrashReporter.h"
#include "core/RoundHalfEven.h"
#include "core/SavedDataRepair.h"
#include "core/StaticData.h"
#include "engine/Engine.h"
#include "engine/devices/WallClock.h"
#include "engine/diagnostics/Errors.h"
#include "engine/diagnostics/Log.h"
#include "engine/flow/Tween.h"
#include "engine/ui/Text.h"
#include "persistence/DataManager.h"

namespace nibblewick {
namespace {

using engine::NextFrame;
using MyCurrency::IdleCurrency;

GameManager* instance = nullptr;

constexpr double kCoinFlightInterval = 1.0;  // game seconds; rewards in between are credited at once
constexpr float kCoinFlightSeconds = 0.8f;   // a flying coin's trip to the coin counter
constexpr int kLayoutFramesBeforeLevel = 3;  // frames the bound screens get before the level is built
// Far beyond any player's reach (a level lasts seconds at the least), far below int's end.
constexpr int kHighestLevelNumber = 100'000'000;

std::string EventName(const GameInfo& info, std::string_view suffix) {
  return AnalyticsManager::FormatText(info.gameName) + std::string(suffix);
}

}  // namespace

GameManager* GameManager::Instance() { return instance; }

void GameManager::Awake() {
  if (instance != nullptr) {
    engine::Log::Error("Alread have instance ");
    return;
  }
  instance = this;
  isPrimary_ = true;
  BindGameData();
  SalvageDamagedCounters();
  levelIndex_ = std::make_unique<IntDatabaseProperty>("level_index", 0);
  levelNum_ = std::make_unique<IntDatabaseProperty>("level_number", 1);
  levelNumber_ = levelNum_->Value();
  for (GameInfo& info : gameInfos) InitGameData(*info.gameDataWrapper);
}

void GameManager::SalvageDamagedCounters() {
  // NOTE: a level number at the top of int would wrap after one more level.
  SalvageWholeNumberOutside("level_number", 1, kHighestLevelNumber);
  // Any index is in play: one past the list (or beyond it) starts the cycle again.
  SalvageWholeNumberOutside("level_index", INT_MIN, INT_MAX);
}

void GameManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void GameManager::BindGameData() {
  try {
    for (GameInfo& info : gameInfos) {
      const auto& all = StaticData::gameDataWrappers();
      auto it = std::find_if(all.begin(), all.end(), [&](const auto& d) { return d && d->gameType == info.gameType; });
      if (it == all.end())
        throw engine::KeyNotFoundError(fmt::format("no game data for {}", GameTypeName(info.gameType)));
      info.gameDataWrapper = *it;
    }
    std::stable_sort(gameInfos.begin(), gameInfos.end(), [](const GameInfo& a, const GameInfo& b) {
      return a.gameDataWrapper->gameOrder < b.gameDataWrapper->gameOrder;
    });
  } catch (const std::exception& e) {
    engine::Log::Error(e.what());
    CrashReporter::RecordException(std::string("Error during game order change error=>") + e.what());
  }
  // A record left without game data could never load and would stop the level cycle
  // there; it is dropped from play instead, after the error above.
  std::erase_if(gameInfos, [](const GameInfo& info) { return !info.gameDataWrapper; });
}

void GameManager::InitGameData(GameDataWrapper& data) { data.Init(levelNum_->Value()); }

void GameManager::Start() {
  if (!isPrimary_) return;
  if (gameInfos.empty()) {
    engine::Log::Error("no mini-game can be played: the game has no playable records");
    return;
  }
  BeginLoad();
  if (Constants::AB_TEST_REMOTE_VALUE() != Constants::AB_TEST_DEFAULT_VALUE) {
    AnalyticsManager::LogCustomEvent(Constants::AB_TEST_REMOTE_VALUE());
  }
}

GameType GameManager::GetNextGameType() {
  int i = levelIndex_->Value();
  if (i > static_cast<int>(gameInfos.size()) - 1 || i < 0) {
    levelIndex_->SetValue(0);
    i = 0;
  }
  return gameInfos[static_cast<std::size_t>(i)].gameType;
}

// The flag goes up with the request, not when the routine first runs a frame later:
// in between the gameplay panel is already shown, and a tap on it bought for the cleared game.
void GameManager::BeginLoad() {
  loading_ = true;
  StartRoutine(LoadGame(GetNextGameType()));
}

engine::Routine GameManager::LoadGame(GameType gameType) {
  co_await NextFrame();

  struct SceneWait {
    bool isSceneLoadingDone = false;
    int selectScenetIndex = -1;
  };
  auto wait = std::make_shared<SceneWait>();
  auto found =
      std::find_if(gameInfos.begin(), gameInfos.end(), [&](const GameInfo& g) { return g.gameType == gameType; });
  if (found == gameInfos.end()) throw engine::KeyNotFoundError(fmt::format("no record for {}", GameTypeName(gameType)));
  GameInfo& info = *found;
  engine::Log::Debug(std::string(GameTypeName(gameType)));
  engine::SceneManager& scenes = engine().Scenes();
  const engine::ListenerToken loadedToken = scenes.sceneLoaded.Add([wait](engine::Scene& scene) {
    if (scene.BuildIndex() == wait->selectScenetIndex) wait->isSceneLoadingDone = true;
  });
  GameView& view = *UIHandler;
  view.ShowLoading();
  view.UpdateLoadingProgress(0, true);
  co_await NextFrame();

  currentGameInfo_ = &info;
  co_await NextFrame();

  view.UpdateLoadingProgress(0, true);
  wait->isSceneLoadingDone = false;
  wait->selectScenetIndex = currentGameInfo_->sceneIndex;
  gameLogic_.Reset();
  auto operation = scenes.LoadSceneAsync(info.sceneIndex);
  while (!(operation->IsDone() && wait->isSceneLoadingDone)) {
    co_await NextFrame();
    view.UpdateLoadingProgress(operation->Progress(), false);
  }
  scenes.sceneLoaded.Remove(loadedToken);
  co_await NextFrame();
  co_await NextFrame();
  if (rewriteSave_) {
    std::exchange(rewriteSave_, nullptr)();
    levelNumber_ = levelNum_->Value();
  }

  {
    DataManager::Transaction firstWrites;
    InitGameData(*info.gameDataWrapper);
  }
  totalGameCoin_ = info.gameDataWrapper->totalGameCoin.get();
  BindLogic(info);
  view.ShowGameplayPanel();
  view.SetGameData(info);
  co_await NextFrame();

  BaseGameLogic& logic = *gameLogic_;
  logic.onProgressChangeEvent.Add([viewRef = UIHandler](float p) {
    if (viewRef) viewRef->ShowProgress(p);
  });
  completedToken_ = logic.onGameLevelCompleted.Add([this] { OnGameFinished(); });
  logic.onCoinRewardReceived.Add([this](engine::Vector3 pos, IdleCurrency amount) { OnCoinAdded(pos, amount); });
  view.ShowLevelNumber(levelNum_->Value());
  view.StartGame(info);
  view.ShowInsectCount(RoundHalfEven(info.gameDataWrapper->numberData.value));
  // The coin-total property is created anew by every load, so no earlier listener remains.
  totalGameCoin_->AddListnerAndReceiveInstantValue([this](IdleCurrency coin) { OnCoinChanged(coin); });
  view.ShowProgress(logic.gameProgress());
  co_await NextFrame();

  for (int i = 0; i < kLayoutFramesBeforeLevel; ++i) co_await NextFrame();

  {
    DataManager::Transaction restore;
    logic.LoadGame();
    logic.LoadLevelData();
  }
  view.HideLoading();
  if (currentGameInfo_ != nullptr) {
    const bool fresh = info.gameDataWrapper->numberData.value < 2;
    AnalyticsManager::LogCustomEvent(EventName(*currentGameInfo_, fresh ? "_started" : "_resumed"));
  }
  logic.OnGameLoaded();
  loading_ = false;
  offlineEarnings_.BeginLevel(engine().Time().time);
  PayTimeAway();
}

void GameManager::BindLogic(GameInfo& info) {
  BaseGameLogic* logic = engine().FindObjectOfType<BaseGameLogic>();
  if (logic == nullptr) throw engine::KeyNotFoundError(fmt::format("scene {} has no game logic", info.sceneIndex));
  if (logic->LogicGameType() != info.gameType) {
    throw engine::InvalidCastError(fmt::format("scene {} holds the logic of {}, not of {}", info.sceneIndex,
                                               GameTypeName(logic->LogicGameType()), GameTypeName(info.gameType)));
  }
  info.baseGameLogic = engine::Ref<BaseGameLogic>(logic);
  gameLogic_ = info.baseGameLogic;
  logic->Bind(*this, info, fxManager);
}

void GameManager::Update() {
  if (BaseGameLogic* logic = gameLogic_.Get()) logic->Tick();
}

bool GameManager::IsPlaying() const {
  const BaseGameLogic* logic = gameLogic_.Get();
  return !loading_ && logic != nullptr && !logic->isGameOver && totalGameCoin_ != nullptr;
}

// A logic bound but not yet restored would store an empty level over the saved one.
void GameManager::OnApplicationPause(bool paused) {
  if (!IsPlaying()) return;
  if (!paused) return PayTimeAway();
  DataManager::Transaction leaving;
  gameLogic_->SaveGameProgress();
  offlineEarnings_.Leave(currentGameInfo_->gameType, levelNum_->Value(), engine().Time().time,
                         engine().Clock().NowSeconds());
}

void GameManager::PayTimeAway() {
  if (!IsPlaying()) return;
  IdleCurrency amount;
  {
    DataManager::Transaction payment;
    amount = offlineEarnings_.Return(currentGameInfo_->gameType, levelNum_->Value(), engine().Clock().NowSeconds());
    if (amount > IdleCurrency::Zero()) totalGameCoin_->SetValue(totalGameCoin_->Value() + amount);
  }
  if (amount > IdleCurrency::Zero()) UIHandler->ShowOfflineEarnings(amount);
}

void GameManager::ShowCredit() {
  fxManager->PlayCoinSound();
  UIHandler->HighlightCashIcon();
}

// The reward is stored at once, inside the bite's own commit; crediting it when the
// coin landed 0.8 s later lost it to a kill in between, and credited it after a level completion
// had cleared the game. The flying coin is only a picture of what is already stored.
void GameManager::OnCoinAdded(engine::Vector3 pos, IdleCurrency idleCurrency) {
  totalGameCoin_->SetValue(totalGameCoin_->Value() + idleCurrency);
  const double now = engine().Time().time;
  offlineEarnings_.OnReward(now, idleCurrency);
  if (now < lastTimeAnimationDone + kCoinFlightInterval) {
    ShowCredit();
    return;
  }
  lastTimeAnimationDone = now;
  if (!gameCamera) gameCamera = engine::Ref<engine::Camera>(engine::Camera::Main(engine()));
  if (!gameCamera) return;

  engine::GameObject& templ = coinTemplate->gameObject();
  engine::GameObject& copy = engine().Instantiate(templ, templ.Parent());
  auto& rect = static_cast<engine::RectTransform&>(copy.transform());
  rect.SetAnchoredPosition(UIHandler->CanvasPosition(*gameCamera, pos));
  copy.SetActive(true);
  if (auto* text = copy.GetComponentInChildren<engine::Text>())
    text->SetText(fmt::format("+{}", idleCurrency.ToStringInCurrency()));
  const engine::Vector3 target = UIHandler->CoinFlightTarget();
  engine::Ref<engine::GameObject> copyRef(&copy);
  engine().Tweens().LocalMove(rect, target, kCoinFlightSeconds).OnComplete([this, copyRef] {
    ShowCredit();
    if (copyRef) engine().Destroy(*copyRef);
  });
}

void GameManager::OnCoinChanged(const IdleCurrency& idleCurrency) { UIHandler->ShowCoins(idleCurrency); }

engine::Vector2 GameManager::WorldToCanvasPosition(const engine::RectTransform& canvas, const engine::Camera& camera,
                                                   engine::Vector3 position) {
  const engine::Vector3 viewport = camera.WorldToViewportPoint(position);
  const engine::Rect rect = canvas.CanvasRect();
  const engine::Vector2 pivot = canvas.Pivot();
  return {viewport.x * rect.width - rect.width * pivot.x, viewport.y * rect.height - rect.height * pivot.y};
}

// The counters and the cleared game's data are one commit: a kill between them replayed
// the whole level, or started the next one with this one's upgrades.
void GameManager::OnGameFinished() {
  DataManager::Transaction completion;
  BaseGameLogic& logic = *gameLogic_;
  logic.onGameLevelCompleted.Remove(completedToken_);
  logic.isGameOver = true;
  logic.MuteAllAudioSourcesOfTheGame(true);
  UIHandler->ShowLevelComplete(*currentGameInfo_);
  nextLevelToken_ = UIHandler->NextLevelRequested().Add([this] { MoveToNextGame(); });
  fxManager->PlayAchivementSound();
  fxManager->PlayHapticMedium();
  AdvanceLevel();
  AnalyticsManager::LogCustomEvent(EventName(*currentGameInfo_, "_completed"));
  engine::Log::Info(fmt::format("level {} ({}) completed", levelNum_->Value() - 1, currentGameInfo_->gameName));
  currentGameInfo_->gameDataWrapper->DeleteAllData();
  OfflineEarnings::Forget();
}

// The index wraps here rather than at the next load, so a save taken after the last game of the
// cycle already names the first.
void GameManager::AdvanceLevel() {
  const int games = std::max(1, static_cast<int>(gameInfos.size()));
  levelIndex_->SetValue((levelIndex_->Value() + 1) % games);
  levelNumber_ = levelNum_->AddToValue(1);
}

void GameManager::MoveToNextGame() {
  fxManager->PlayBtnClickedSound();
  UIHandler->NextLevelRequested().Remove(nextLevelToken_);
  BeginLoad();
  UIHandler->ShowGameplayScreen();
  UIHandler->ShowGameplayPanel();
}

void GameManager::RestartFromReplacedSave(std::function<void()> rewriteSave) {
  if (BaseGameLogic* logic = gameLogic_.Get()) {
    logic->onGameLevelCompleted.Remove(completedToken_);
    logic->isGameOver = true;
    logic->MuteAllAudioSourcesOfTheGame(true);
  }
  UIHandler->NextLevelRequested().Remove(nextLevelToken_);
  rewriteSave_ = std::move(rewriteSave);
  BeginLoad();
  UIHandler->ShowGameplayScreen();
}

void GameManager::NextGame() {
  AdvanceLevel();
  BeginLoad();
}

void GameManager::SkipLevel() {
  BaseGameLogic* logic = gameLogic_.Get();
  if (loading_ || logic == nullptr || currentGameInfo_ == nullptr) return;
  if (logic->isGameOver) {
    MoveToNextGame();
    return;
  }
  {
    DataManager::Transaction skip;
    logic->onGameLevelCompleted.Remove(completedToken_);
    logic->isGameOver = true;
    logic->MuteAllAudioSourcesOfTheGame(true);
    currentGameInfo_->gameDataWrapper->DeleteAllData();
    AdvanceLevel();
  }
  BeginLoad();
}

void GameManager::AddCoin() {
  if (totalGameCoin_ == nullptr) return;
  const IdleCurrency grant(10000, 10);
  if (UIHandler) UIHandler->NoteCoinsNotEarned(grant);
  totalGameCoin_->SetValue(totalGameCoin_->Value() + grant);
}

void GameManager::OnSpeedBtnClicked() {
  if (BaseGameLogic* logic = gameLogic_.Get()) logic->OnSpeedDataUpdated();
}

void GameManager::OnHungerBtnClicked() {
  if (BaseGameLogic* logic = gameLogic_.Get()) logic->OnHungerDataUpdated();
}

void GameManager::OnNumberBtnClicked() {
  BaseGameLogic* logic = gameLogic_.Get();
  if (logic == nullptr) return;
  logic->OnNumberDataUpdated();
  UIHandler->ShowInsectCount(RoundHalfEven(logic->numberData->value));
  engine::Log::Debug("earning " + logic->coinRewardPerBite().ToStringInCurrency());
}

void GameManager::OnManBtnClicked() {
  if (BaseGameLogic* logic = gameLogic_.Get()) logic->OnManDataUpdated();
}

}  // namespace nibblewick
