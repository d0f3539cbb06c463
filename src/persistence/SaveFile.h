// SaveFile.h: the save-transfer file: every key of the preferences store with its kind and
// value, in a versioned JSON document with a checksum over its entries. Reading checks the form
// only (version, checksum, kinds, sizes); whether the values can be played is for the game's
// readers (core/SaveCheck.h).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/devices/PreferencesStore.h"

namespace nibblewick {

// One stored value; the alternative's index is its PrefKind.
using SavedValue = std::variant<int, float, std::string>;

struct SavedEntry {
  std::string key;
  SavedValue value;
  engine::PrefKind Kind() const { return static_cast<engine::PrefKind>(value.index()); }
  bool operator==(const SavedEntry&) const = default;
};

// The entries of one save, sorted by key, each key once.
struct SaveContents {
  std::vector<SavedEntry> entries;
};

class SaveFile {
 public:
  SaveFile() = delete;

  static constexpr int kVersion = 1;
  static constexpr std::size_t kLargestFile = std::size_t{8} << 20;  // bytes of JSON text
  static constexpr std::size_t kMostEntries = 100'000;
  static constexpr std::size_t kLongestKey = 1024;  // bytes

  // Every key of store with its value, as the document's text.
  static std::string Write(engine::PreferencesStore& store);
  static std::string Write(const SaveContents& contents);
  // Every key of store with its value.
  static SaveContents Collect(engine::PreferencesStore& store);
  // Raises engine::FormatError with one line saying what is wrong: not JSON, too large or too
  // deeply nested (persistence/BoundedJson.h), another program's file, a version this game does not read, a checksum
  // that does not match, or an entry of no known kind, a repeated key or a value that is not of its kind.
  static SaveContents Read(std::string_view text);
};

}  // namespace nibblewick
