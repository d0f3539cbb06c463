// GameDataJson.h: reading and writing the authored game-data files (assets/data/*.json).
// Reading is strict: a missing or mistyped field raises engine::FormatError naming the file
// and the field, so a broken asset is found at start-up rather than in the middle of play.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/GameDataWrapper.h"

namespace nibblewick {

GameDataWrapper GameDataFromJson(const nlohmann::json& json, const std::string& source);
nlohmann::json GameDataToJson(const GameDataWrapper& data);
// Every *.json file of the folder, sorted by file name.
std::vector<GameDataWrapper> LoadGameDataFolder(const std::string& folder);
GameDataWrapper LoadGameDataFile(const std::string& path);

}  // namespace nibblewick
