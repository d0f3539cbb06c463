// MemoryPreferencesStore.cpp: the in-memory store, one sorted map of typed values.
#include "engine/devices/MemoryPreferencesStore.h"

namespace nibblewick::engine {

// Values sit in one map as variants, so a write of another type replaces value and kind together.
// The typed getters share Get, which converts nothing and answers the default on a mismatch.
// ListKeys takes each kind from the variant's index.
template <class T>
T MemoryPreferencesStore::Get(std::string_view key, T defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  // Null when another type is held: after SetInt stores 3, GetFloat with default 1.5 answers 1.5.
  const T* value = std::get_if<T>(&it->second);
  return value != nullptr ? *value : defaultValue;
}

int MemoryPreferencesStore::GetInt(std::string_view key, int defaultValue) { return Get(key, defaultValue); }

float MemoryPreferencesStore::GetFloat(std::string_view key, float defaultValue) { return Get(key, defaultValue); }

std::string MemoryPreferencesStore::GetString(std::string_view key, std::string_view defaultValue) {
  return Get(key, std::string(defaultValue));
}

void MemoryPreferencesStore::SetInt(std::string_view key, int value) {
  values_.insert_or_assign(std::string(key), value);
}

void MemoryPreferencesStore::SetFloat(std::string_view key, float value) {
  values_.insert_or_assign(std::string(key), value);
}

void MemoryPreferencesStore::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
}

bool MemoryPreferencesStore::HasKey(std::string_view key) { return values_.contains(key); }

void MemoryPreferencesStore::DeleteKey(std::string_view key) {
  // Found first because find accepts a string_view here, while erase by key would need a
  // std::string in C++20.
  if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void MemoryPreferencesStore::DeleteAll() { values_.clear(); }

std::vector<PrefKey> MemoryPreferencesStore::ListKeys() {
  std::vector<PrefKey> keys;
  keys.reserve(values_.size());
  for (const auto& [key, value] : values_) {
    // Index 2 becomes PrefKind::String; reordering the variant's types would mislabel keys.
    keys.push_back({key, static_cast<PrefKind>(value.index())});
  }
  return keys;
}

}  // namespace nibblewick::engine
