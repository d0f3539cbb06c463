// RunObserver.h: watches a headless economy run frame by frame through the game manager and
// writes its RunRecord: the coin curve, every purchase, the waits, and the figures of the level
// once it completes.
#pragma once

#include <array>
#include <cstdint>

#include "app/economy/RunRecord.h"
#include "app/economy/WaitClock.h"
#include "engine/flow/GameTime.h"
#include "engine/scene/Ref.h"

namespace nibblewick {
class AutoplayBot;
class GameManager;
}  // namespace nibblewick

namespace nibblewick::engine {
class Engine;
}

namespace nibblewick::app::economy {

class RunObserver {
 public:
  // Watches a level of game; AfterFrame throws when another game is played.
  RunObserver(GameType game, std::uint64_t seed);
  // Watches the next level to become playable, whichever game it is.
  explicit RunObserver(std::uint64_t seed);

  // Called after every frame.
  void AfterFrame(engine::Engine& engine);
  bool Completed() const { return completed_; }
  const RunRecord& Record() const { return record_; }

 private:
  static constexpr std::int64_t kFramesPerSample = 15;  // four coin samples a second of game time

  void BeginLevel(engine::Engine& engine, GameManager& manager);
  void ObservePlay(const engine::GameTime& time, GameManager& manager);
  void CompleteLevel(GameManager& manager, double seconds);
  void RecordPurchases(const std::array<int, kTrackCount>& levels, double seconds, double coins);

  RunRecord record_;
  bool anyGame_ = false;
  bool started_ = false;
  bool completed_ = false;
  double startTime_ = 0;  // game seconds when the level became playable
  int levelNumber_ = 0;   // the stored level number while the level runs
  std::array<int, kTrackCount> levels_{};
  CoinSample last_;  // the previous frame's coin total
  WaitClock waits_;
  engine::Ref<AutoplayBot> bot_;
};

}  // namespace nibblewick::app::economy
