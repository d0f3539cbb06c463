// SaveFile.cpp: writing and checked reading of the save-transfer document.
#include "persistence/SaveFile.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/diagnostics/Errors.h"
#include "persistence/BoundedJson.h"

namespace nibblewick {
namespace {

using engine::PrefKind;
using nlohmann::json;

// Turns the whole preferences store into a JSON document and reads such a document back into
// entries. Writing fetches each listed key through the getter of its kind and stores a checksum
// beside the entry list. Reading goes from general checks to particular ones: size, JSON form,
// format name, version, entry count, checksum, then each entry. The first failure throws, so a
// caller gets the full list or none, and nothing here writes to the store.
constexpr std::string_view kFormatName = "nibblewick save";

// CRC-32 (the polynomial of zip and PNG): it guards against damage in transfer, not against edits.
std::uint32_t Crc32(std::string_view bytes) {
  // Built once, on the first call: for each byte value, the outcome of eight one-bit steps, so
  // that the loop below can take whole bytes. The text "123456789" gives cbf43926.
  static const std::array<std::uint32_t, 256> kTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xedb88320U ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
    return table;
  }();
  std::uint32_t crc = 0xffffffffU;
  for (char b : bytes) crc = kTable[(crc ^ static_cast<std::uint8_t>(b)) & 0xff] ^ (crc >> 8);
  return crc ^ 0xffffffffU;
}

// Covers the compact dump of the list, not the file's own bytes, so indentation does not count.
// Read dumps the parsed list again in this same form; changing the form would make files already
// written fail. The number is padded to eight digits: 0x1f becomes "crc32:0000001f".
std::string Checksum(const json& entries) {
  return fmt::format("crc32:{:08x}", Crc32(entries.dump(-1, ' ', false, json::error_handler_t::replace)));
}

json EntryJson(const SavedEntry& entry) {
  json value;
  std::visit([&](const auto& v) { value = v; }, entry.value);
  return {{"key", entry.key}, {"kind", engine::PrefKindName(entry.Kind())}, {"value", value}};
}

[[noreturn]] void Refuse(const std::string& why) { throw engine::FormatError(why); }

SavedValue IntValue(const json& value) {
  if (!value.is_number_integer()) Refuse("an int entry holds no whole number");
  const auto n = value.get<std::int64_t>();
  // The parser keeps non-negative numbers as unsigned, and 18446744073709551615 taken as signed 64
  // bits would turn into -1 and pass. So this range test is for signed values, and unsigned ones
  // are compared in their own type below.
  if (!value.is_number_unsigned() && (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()))
    Refuse(fmt::format("the int entry {} is outside 32 bits", value.dump()));
  if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<int>::max())
    Refuse(fmt::format("the int entry {} is outside 32 bits", value.dump()));
  return static_cast<int>(n);
}

SavedValue FloatValue(const json& value) {
  if (!value.is_number()) Refuse("a float entry holds no number");
  const double d = value.get<double>();
  // The store keeps NaN as nothing and no reader takes infinity; a double beyond float's range
  // would become one.
  if (!std::isfinite(d) || std::abs(d) > std::numeric_limits<float>::max())
    Refuse(fmt::format("the float entry {} is not a finite float", value.dump()));
  return static_cast<float>(d);
}

SavedEntry ReadEntry(const json& item) {
  if (!item.is_object() || !item.contains("key") || !item.contains("kind") || !item.contains("value"))
    Refuse("an entry is not {\"key\", \"kind\", \"value\"}");
  const json& key = item.at("key");
  const json& kind = item.at("kind");
  const json& value = item.at("value");
  if (!key.is_string() || key.get_ref<const std::string&>().empty()) Refuse("an entry has no key");
  if (key.get_ref<const std::string&>().size() > SaveFile::kLongestKey)
    Refuse(fmt::format("a key is longer than {} bytes", SaveFile::kLongestKey));
  // The 0 is a placeholder that each known kind replaces. A kind that is not text, such as 5,
  // equals none of the names and ends in the last branch.
  SavedEntry entry{key.get<std::string>(), 0};
  if (kind == "int") {
    entry.value = IntValue(value);
  } else if (kind == "float") {
    entry.value = FloatValue(value);
  } else if (kind == "string") {
    if (!value.is_string()) Refuse(fmt::format("the string entry {} holds no text", entry.key));
    entry.value = value.get<std::string>();
  } else {
    Refuse(fmt::format("the entry {} has the unknown kind {}", entry.key, kind.dump()));
  }
  return entry;
}

json ParseDocument(std::string_view text) {
  if (text.size() > SaveFile::kLargestFile)
    Refuse(fmt::format("the file is larger than {} bytes", SaveFile::kLargestFile));
  // Handlers are tried in order, so nesting that is too deep keeps its own message. What Refuse
  // throws inside one handler is not caught by the next.
  try {
    return ParseBoundedJson(text);
  } catch (const JsonNestingError& e) {
    Refuse(fmt::format("the file is nested too deep: {}", e.what()));
  } catch (const engine::FormatError&) {
    Refuse("the file is not complete JSON (truncated or damaged)");
  }
}

}  // namespace

SaveContents SaveFile::Collect(engine::PreferencesStore& store) {
  SaveContents contents;
  for (const engine::PrefKey& k : store.ListKeys()) {
    SavedEntry entry{k.key, 0};
    // The kind written to the file comes from the variant's alternative alone, so each case must
    // assign the type that belongs to its kind.
    switch (k.kind) {
      case PrefKind::Int: entry.value = store.GetInt(k.key, 0); break;
      case PrefKind::Float: entry.value = store.GetFloat(k.key, 0); break;
      case PrefKind::String: entry.value = store.GetString(k.key, ""); break;
    }
    contents.entries.push_back(std::move(entry));
  }
  return contents;
}

std::string SaveFile::Write(engine::PreferencesStore& store) { return Write(Collect(store)); }

std::string SaveFile::Write(const SaveContents& contents) {
  // Starts as an array, not as a null value, so that an empty store writes [] and Read still finds
  // an entry list.
  json entries = json::array();
  for (const SavedEntry& entry : contents.entries) entries.push_back(EntryJson(entry));
  const json document = {
      {"format", kFormatName}, {"version", kVersion}, {"checksum", Checksum(entries)}, {"entries", entries}};
  // Invalid UTF-8 in a stored text is kept byte for byte as an escape of its own.
  return document.dump(1, ' ', false, json::error_handler_t::replace) + "\n";
}

SaveContents SaveFile::Read(std::string_view text) {
  const json document = ParseDocument(text);
  // The object test must come first, since value() throws the library's own error on anything
  // else. A missing format gives null, which differs from the name and is refused.
  if (!document.is_object() || document.value("format", json()) != kFormatName)
    Refuse("this is not a Nibblewick save file");
  const json& version = document.value("version", json());
  if (version != kVersion)
    Refuse(fmt::format("the save is of version {}, this game reads version {}", version.dump(), kVersion));
  if (!document.contains("entries") || !document.at("entries").is_array()) Refuse("the save has no entry list");
  const json& entries = document.at("entries");
  if (entries.size() > kMostEntries) Refuse(fmt::format("the save holds more than {} entries", kMostEntries));
  if (document.value("checksum", json()) != Checksum(entries))
    Refuse("the checksum does not match: the save was damaged or edited");
  SaveContents contents;
  std::set<std::string, std::less<>> seen;
  for (const json& item : entries) {
    SavedEntry entry = ReadEntry(item);
    // insert answers false for a key already seen. The set holds its own copy, so the entry can be
    // moved into the list afterwards.
    if (!seen.insert(entry.key).second) Refuse(fmt::format("the key {} appears twice", entry.key));
    contents.entries.push_back(std::move(entry));
  }
  return contents;
}

}  // namespace nibblewick
