// SaveCheck.h: whether a save brought in from outside (a save file, a pasted code) can be
// played: every value the game reads is run through the reader the game itself uses (level
// counters, coin totals, track levels, values and prices, progress records), on a scratch store.
// A value those readers would set aside as damaged makes the whole save unplayable.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameDataWrapper.h"
#include "persistence/SaveFile.h"

namespace nibblewick {

// Reads the record stored under key the way its mini-game does when a level loads (through
// DataManager, setting aside what it cannot use); returns false when no mini-game owns key. The
// mini-games' records live above this library, so the app and the game scene pass it in.
using SavedRecordReader = std::function<bool(std::string_view key)>;

// The first value of contents the game would refuse, as one line naming its key; none when every
// value can be played. gameData gives the tracks' keys and domains (not changed). The store
// installed in DataManager is left as it was.
std::optional<std::string> FindUnplayableValue(const SaveContents& contents,
                                               const std::vector<std::shared_ptr<GameDataWrapper>>& gameData,
                                               const SavedRecordReader& readRecord);

}  // namespace nibblewick
