// SaveDocument.cpp: the save document through nlohmann-json, checked field by field on the way in.
#include "platform/web/SaveDocument.h"

#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/diagnostics/Errors.h"
#include "engine/numbers/FloatText.h"

namespace nibblewick::platform {
namespace {

using engine::PrefKind;
using nlohmann::json;

constexpr std::string_view kFormat = "nibblewick-prefs";
constexpr int kVersion = 1;

// Lets nlohmann-json judge the bytes: dump() in its default strict mode throws type_error on text
// that is not UTF-8, so the dumped result itself is thrown away.
bool IsValidUtf8(std::string_view text) {
  try {
    (void)json(text).dump();
    return true;
  } catch (const json::type_error&) {
    return false;
  }
}

json TextJson(std::string_view text) {
  if (IsValidUtf8(text)) return text;
  std::string hex;
  // Without the cast a byte from 0x80 up could be negative as a char and would not format as two
  // digits; the bytes ff 41 become "ff41".
  for (char c : text) hex += fmt::format("{:02x}", static_cast<unsigned char>(c));
  return json{{"hex", hex}};
}

[[noreturn]] void Fail(std::size_t entry, std::string_view why) {
  throw engine::FormatError(fmt::format("save document, entry {}: {}", entry, why));
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Undoes TextJson. The hex object must have that one member only, and contains() comes before []
// because [] on a const json may not be asked for a missing key.
std::string TextOf(const json& value, std::size_t entry) {
  if (value.is_string()) return value.get<std::string>();
  if (!value.is_object() || value.size() != 1 || !value.contains("hex") || !value["hex"].is_string()) {
    Fail(entry, "a text is neither a string nor {\"hex\": ...}");
  }
  const std::string& hex = value["hex"].get_ref<const std::string&>();
  // An even length also keeps hex[i + 1] in the loop below within the text.
  if (hex.size() % 2 != 0) Fail(entry, "odd number of hex digits");
  std::string bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = HexDigit(hex[i]);
    const int low = HexDigit(hex[i + 1]);
    if (high < 0 || low < 0) Fail(entry, "a hex text holds a character that is not a lower-case hex digit");
    // "4a" gives 4 * 16 + 10 = 74, the byte of 'J'.
    bytes.push_back(static_cast<char>(high * 16 + low));
  }
  return bytes;
}

float FloatOf(const json& value, std::size_t entry) {
  if (!value.is_string()) Fail(entry, "a float is not written as text");
  const std::string& text = value.get_ref<const std::string&>();
  float out = 0;
  const auto read = engine::FloatText::Parse(text.data(), text.data() + text.size(), out);
  // The parse must reach the end of the text, so a number with anything after it is refused; the
  // message quotes at most 40 characters of it.
  if (text.empty() || read.ec != std::errc{} || read.ptr != text.data() + text.size()) {
    Fail(entry, fmt::format("'{}' is not a float", text.substr(0, 40)));
  }
  return out;
}

int IntOf(const json& value, std::size_t entry) {
  if (!value.is_number_integer()) Fail(entry, "an int is not a whole number");
  // The parser holds non-negative whole numbers as unsigned and negative ones as signed 64-bit, so
  // each is compared in its own type before narrowing. Unchecked, 4294967297 would come out of
  // get<int>() as 1.
  const bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                                               : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                                     value.get<std::int64_t>() <= std::numeric_limits<int>::max();
  if (!fits) Fail(entry, "an int is outside the 32-bit range");
  return value.get<int>();
}

void ReadEntry(const json& entry, std::size_t index, engine::PreferencesStore& store) {
  // Two members, one of them "key", leave exactly one for the value, so an entry cannot carry both
  // an int and a float; a value under an unknown name falls through to the last Fail.
  if (!entry.is_object() || entry.size() != 2 || !entry.contains("key")) {
    Fail(index, "not an object of a key and one value");
  }
  const std::string key = TextOf(entry["key"], index);
  if (entry.contains("int")) {
    store.SetInt(key, IntOf(entry["int"], index));
  } else if (entry.contains("float")) {
    store.SetFloat(key, FloatOf(entry["float"], index));
  } else if (entry.contains("string")) {
    store.SetString(key, TextOf(entry["string"], index));
  } else {
    Fail(index, "the value is none of int, float, string");
  }
}

}  // namespace

// Each key is read back with the getter of its own kind, and the member name records that kind for
// ReadEntry. TextJson has already turned invalid UTF-8 into hex, so the final dump() does not
// throw over it.
std::string EncodeSaveDocument(engine::PreferencesStore& store) {
  json entries = json::array();
  for (const engine::PrefKey& key : store.ListKeys()) {
    json entry{{"key", TextJson(key.key)}};
    switch (key.kind) {
      case PrefKind::Int: entry["int"] = store.GetInt(key.key, 0); break;
      // Written as text because JSON numbers have no infinity or NaN; the library would dump those
      // as null.
      case PrefKind::Float: entry["float"] = engine::FloatText::Shortest(store.GetFloat(key.key, 0)); break;
      case PrefKind::String: entry["string"] = TextJson(store.GetString(key.key, "")); break;
    }
    entries.push_back(std::move(entry));
  }
  return json{{"format", kFormat}, {"version", kVersion}, {"entries", std::move(entries)}}.dump();
}

void DecodeSaveDocument(std::string_view text, engine::PreferencesStore& store) {
  // With exceptions turned off, bad JSON gives a discarded value, which the next line turns into
  // the FormatError callers are promised.
  const json document = json::parse(text, nullptr, false);
  if (document.is_discarded()) throw engine::FormatError("save document: not JSON");
  if (!document.is_object() || !document.contains("format") || document["format"] != std::string(kFormat)) {
    throw engine::FormatError("save document: not a save of this game");
  }
  if (!document.contains("version") || document["version"] != kVersion) {
    throw engine::FormatError(fmt::format("save document: version {} is not {}",
                                          document.contains("version") ? document["version"].dump() : "(none)",
                                          kVersion));
  }
  if (!document.contains("entries") || !document["entries"].is_array()) {
    throw engine::FormatError("save document: no list of entries");
  }
  const json& entries = document["entries"];
  // Entries go into store as they are read, so a fault in entry 3 leaves entries 0 to 2 written.
  // Nothing is removed from store first.
  for (std::size_t i = 0; i < entries.size(); ++i) ReadEntry(entries[i], i, store);
}

}  // namespace nibblewick::platform
