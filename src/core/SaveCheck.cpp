// SaveCheck.cpp: the game's readers run over a scratch copy of a save.
#include "core/SaveCheck.h"

#include <exception>

#include <fmt/format.h>

#include "core/GameManager.h"
#include "engine/devices/MemoryPreferencesStore.h"
#include "engine/diagnostics/Log.h"
#include "persistence/DataManager.h"

namespace nibblewick {
namespace {

constexpr std::size_t kLongestQuotedValue = 40;  // bytes of a refused value shown in the line

std::unique_ptr<engine::PreferencesStore> ScratchStore(const SaveContents& contents) {
  auto store = std::make_unique<engine::MemoryPreferencesStore>();
  for (const SavedEntry& entry : contents.entries) {
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, int>) store->SetInt(entry.key, v);
          if constexpr (std::is_same_v<T, float>) store->SetFloat(entry.key, v);
          if constexpr (std::is_same_v<T, std::string>) store->SetString(entry.key, v);
        },
        entry.value);
  }
  return store;
}

// Init() of a game's data with its keys and domains, leaving the running copy as it is.
void ReadGameData(const GameDataWrapper& data) {
  GameDataWrapper reading;
  reading.gameType = data.gameType;
  reading.defaultStartingCoin = data.defaultStartingCoin;
  reading.speedData = data.speedData;
  reading.numberData = data.numberData;
  reading.hungerData = data.hungerData;
  reading.additionGameData = data.additionGameData;
  reading.Init();
}

std::string Quoted(const SavedValue& value) {
  std::string text = std::visit(
      [](const auto& v) {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
          return v;
        } else {
          return fmt::format("{}", v);
        }
      },
      value);
  if (text.size() > kLongestQuotedValue) text = text.substr(0, kLongestQuotedValue) + "...";
  return engine::PrintableLogText(text);
}

}  // namespace

std::optional<std::string> FindUnplayableValue(const SaveContents& contents,
                                               const std::vector<std::shared_ptr<GameDataWrapper>>& gameData,
                                               const SavedRecordReader& readRecord) {
  std::unique_ptr<engine::PreferencesStore> live = DataManager::InstallStore(ScratchStore(contents));
  std::optional<std::string> problem;
  try {
    GameManager::SalvageDamagedCounters();
    for (const auto& data : gameData) {
      if (data) ReadGameData(*data);
    }
    for (const SavedEntry& entry : contents.entries) readRecord(entry.key);
  } catch (const std::exception& e) {  // a reader that raises where it should have set aside
    problem = fmt::format("a saved value cannot be read: {}", e.what());
  }
  // A reader that set a value aside removed its key (keeping it as KEY.corrupt).
  for (const SavedEntry& entry : contents.entries) {
    if (problem) break;
    if (!DataManager::HasKey(entry.key))
      problem = fmt::format("the value of {} (\"{}\") is not one the game can play", entry.key, Quoted(entry.value));
  }
  DataManager::InstallStore(std::move(live));
  return problem;
}

}  // namespace nibblewick
