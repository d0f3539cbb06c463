// EconomyRun.h: one economy run: a mini-game played headless by the autoplay bot through the
// real screens, from a fresh in-memory store, until its level completes.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/economy/RunRecord.h"
#include "core/GameDataWrapper.h"

namespace nibblewick::app::economy {

// No level of the authored data comes near this; a level still running then never ends.
inline constexpr double kLongestRunSeconds = 4 * 3600;  // game seconds

struct PlannedRun {
  GameType game = GameType::Termite_game;
  std::uint64_t seed = 1;  // seeds the engine, so every draw of the run
};

// records: the data of every mini-game to play with (the authored data, perhaps retuned by a
// config document); the run takes them over and puts the asked game first in the order. Uses the
// process-wide game state (the store, the game data, the game manager), so one run per process
// at a time. Throws engine::Error when the level does not complete within kLongestRunSeconds.
RunRecord PlayEconomyRun(const PlannedRun& planned, std::vector<std::shared_ptr<GameDataWrapper>> records);

// Plays `levels` levels through the cycle from a fresh store, in the records' own order, with
// seed; one record per level, in level order. Same process-wide state and limits (per level) as
// PlayEconomyRun.
std::vector<RunRecord> PlayEconomyLevels(std::uint64_t seed, int levels,
                                         std::vector<std::shared_ptr<GameDataWrapper>> records);

}  // namespace nibblewick::app::economy
