// DataManagerRecords.h: DataManager's record templates, which need the JSON library and the
// bounded parser; only the files that store records include this, so the rest of the game does
// not compile them.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/diagnostics/Errors.h"
#include "persistence/BoundedJson.h"
#include "persistence/DataManager.h"

namespace nibblewick {

template <class T>
void DataManager::SetObject(std::string_view key, const T& obj) {
  std::string text;
  try {
    text = nlohmann::json(obj).dump();
    static_cast<void>(ParseBoundedJson(text).template get<T>());
  } catch (const std::exception& e) {  // the library's encoding errors and the record's own
    throw engine::FormatError(fmt::format("record for key \"{}\" has no readable saved form: {}", key, e.what()));
  }
  SetString(key, text);
}

template <class T>
std::optional<T> DataManager::GetObject(std::string_view key) {
  std::optional<engine::PrefKind> kind = KindOf(key);
  if (!kind) return std::nullopt;
  if (kind != engine::PrefKind::String) {
    SalvageDamaged(key, "a number where a record belongs");
    return std::nullopt;
  }
  std::string text = GetString(key);
  if (text.empty()) return std::nullopt;
  try {
    return ParseBoundedJson(text).template get<T>();
  } catch (const std::exception& e) {  // the parser's and the record's own from_json errors
    SalvageDamaged(key, e.what());
    return std::nullopt;
  }
}

template <class T>
T DataManager::GetObject(std::string_view key, T obj) {
  std::optional<T> stored = GetObject<T>(key);
  return stored.has_value() ? std::move(*stored) : std::move(obj);
}

}  // namespace nibblewick
