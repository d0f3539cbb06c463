// PreferencesStore.h: the engine's persistent key-value store: under each text key one int,
// float or string. The game reaches it through DataManager; the app installs the real backend
// (SQLite, in platform) and tests an in-memory one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nibblewick::engine {

// The kind of value a key holds. Values are stored by backends; do not renumber.
enum class PrefKind : std::uint8_t { Int = 0, Float = 1, String = 2 };

// "int", "float" or "string": the names the prefs tool prints and accepts.
constexpr std::string_view PrefKindName(PrefKind kind) {
  switch (kind) {
    case PrefKind::Int: return "int";
    case PrefKind::Float: return "float";
    case PrefKind::String: return "string";
  }
  return "string";
}

// One key and the kind of value it holds, as listed for inspection tools.
struct PrefKey {
  std::string key;
  PrefKind kind;
  bool operator==(const PrefKey&) const = default;
};

// Each key holds exactly one kind: a write of another kind replaces the value and its kind, and
// a read of a key as a kind it does not hold answers the default, as for an absent key.
// Main thread only. Backends raise engine::Error when their storage fails; whether the game then
// goes on in memory is the app's wiring (see platform/OpenPreferencesStore.h).
class PreferencesStore {
 public:
  virtual ~PreferencesStore() = default;

  virtual int GetInt(std::string_view key, int defaultValue) = 0;
  virtual float GetFloat(std::string_view key, float defaultValue) = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue) = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;

  virtual bool HasKey(std::string_view key) = 0;
  // Absent keys are ignored.
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Makes every write so far part of the persistent copy now (a no-op in memory).
  virtual void Save() = 0;

  // Every write from BeginTransaction() to CommitTransaction() reaches persistent storage
  // together or not at all: a process killed in between keeps none of them. Reads in between
  // see the writes. Pairs do not nest here; DataManager::Transaction nests them.
  virtual void BeginTransaction() = 0;
  virtual void CommitTransaction() = 0;

  // Every key with its kind, sorted by key (byte order).
  virtual std::vector<PrefKey> ListKeys() = 0;
};

}  // namespace nibblewick::engine
