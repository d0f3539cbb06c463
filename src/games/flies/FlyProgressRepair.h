// FlyProgressRepair.h: protection of the flies level against a damaged saved record. Eating
// times that are not finite or are negative, and more times than the cake has pieces, could
// never have been written by the game; such a record is mended before it is played.
#pragma once

#include <cstddef>
#include <string>

#include "games/termite/LevelProgressData.h"

namespace nibblewick {

// When record (read from key) is damaged: logs an error naming the key and the stored text,
// keeps that text under key + ".corrupt", sets each bad time to 0 (the piece starts again),
// drops the times beyond the pieces and stores the mended record. Returns whether it had to.
// A time above the piece's eating time is how an eaten piece is saved, so it is kept.
bool RepairFlyProgress(const std::string& key, LevelProgressData& record, std::size_t pieces);

}  // namespace nibblewick
