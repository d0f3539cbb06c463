// SavedRecordReader.h: the mini-games' progress records, read as their levels read them, for
// checking a save brought in from outside (core/SaveCheck.h). Here because only the scenes
// know every mini-game.
#pragma once

#include <string_view>

namespace nibblewick::scenes {

// Reads the record under key through its mini-game's reader, which sets aside what it cannot
// use; false when key is no mini-game's record.
bool ReadSavedRecord(std::string_view key);

}  // namespace nibblewick::scenes
