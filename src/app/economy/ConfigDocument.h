// ConfigDocument.h: a remote-configuration document given as a file, applied to the game data
// an economy run plays with: the same bulk evaluation JSON the service serves, of which the
// "game_default_settings" flag retunes the mini-games. The game itself shrugs off a bad remote
// value and plays on with local values; a designer checking a change before publishing it must
// hear about every fault instead, so here any fault refuses the whole document.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/GameDataWrapper.h"

namespace nibblewick::app::economy {

inline constexpr const char* kGameSettingsFlag = "game_default_settings";

// Applies the flag of text to records. Throws engine::FormatError saying what is wrong (the
// records may then be half changed).
void ApplyConfigDocument(const std::string& text, std::vector<std::shared_ptr<GameDataWrapper>>& records);

// The file's text; throws engine::Error when it cannot be read.
std::string ReadConfigDocumentFile(const std::string& path);

}  // namespace nibblewick::app::economy
