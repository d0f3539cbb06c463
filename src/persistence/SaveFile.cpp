// SaveFile.cpp: writing and checked reading of the save-transfer document.
#include "persistence/SaveFile.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <set>

#include <fmt/format.h>
#include <zlib.h>
#include <nlohmann/json.hpp>

#include "engine/diagnostics/Errors.h"

namespace nibblewick {
namespace {

using engine::PrefKind;
using nlohmann::json;

constexpr std::string_view kFormatName = "nibblewick save";

// Far beyond any real store: the checksum guards against damage in transfer, not against edits.
std::string Checksum(const json& entries) {
  const std::string text = entries.dump(-1, ' ', false, json::error_handler_t::replace);
  const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size()));
  return fmt::format("crc32:{:08x}", crc);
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

// Parses text without building more than kDeepestNesting levels: a deeply nested document is
// refused before it takes memory or stack.
json ParseBounded(std::string_view text) {
  if (text.size() > SaveFile::kLargestFile)
    Refuse(fmt::format("the file is larger than {} bytes", SaveFile::kLargestFile));
  struct TooDeep {};
  try {
    return json::parse(text, [](int depth, json::parse_event_t event, json&) {
      if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) &&
          depth >= SaveFile::kDeepestNesting)
        throw TooDeep{};
      return true;
    });
  } catch (const TooDeep&) {
    Refuse(fmt::format("the file is nested deeper than {} levels", SaveFile::kDeepestNesting));
  } catch (const json::exception&) {
    Refuse("the file is not complete JSON (truncated or damaged)");
  }
}

}  // namespace

SaveContents SaveFile::Collect(engine::PreferencesStore& store) {
  SaveContents contents;
  for (const engine::PrefKey& k : store.ListKeys()) {
    SavedEntry entry{k.key, 0};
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
  json entries = json::array();
  for (const SavedEntry& entry : contents.entries) entries.push_back(EntryJson(entry));
  const json document = {
      {"format", kFormatName}, {"version", kVersion}, {"checksum", Checksum(entries)}, {"entries", entries}};
  // Invalid UTF-8 in a stored text is kept byte for byte as an escape of its own.
  return document.dump(1, ' ', false, json::error_handler_t::replace) + "\n";
}

SaveContents SaveFile::Read(std::string_view text) {
  const json document = ParseBounded(text);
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
    if (!seen.insert(entry.key).second) Refuse(fmt::format("the key {} appears twice", entry.key));
    contents.entries.push_back(std::move(entry));
  }
  return contents;
}

}  // namespace nibblewick
