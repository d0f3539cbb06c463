// SaveFileTest.cpp: the save-transfer document keeps every value of every kind exactly, and a
// damaged or foreign document is refused with one line.
#include "persistence/SaveFile.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include <zlib.h>  // an independent CRC-32 for building test documents
#include <nlohmann/json.hpp>

#include "engine/devices/MemoryPreferencesStore.h"
#include "engine/diagnostics/Errors.h"

namespace nibblewick {
namespace {

using nlohmann::json;

// Values at the edges of each kind, and texts a careless writer would mangle.
void FillEdgeValues(engine::PreferencesStore& store) {
  store.SetInt("int_lowest", std::numeric_limits<int>::min());
  store.SetInt("int_highest", std::numeric_limits<int>::max());
  // The smallest and largest floats need an exponent and enough digits to come back as the same
  // bits; 0.1f has no exact binary form, so its text must still lead to the same float.
  store.SetFloat("float_smallest", std::numeric_limits<float>::denorm_min());
  store.SetFloat("float_largest", -std::numeric_limits<float>::max());
  store.SetFloat("float_tenth", 0.1f);
  store.SetString("coin", "0.841000055313111-2");
  store.SetString("empty", "");
  // The length is given because the text holds a NUL, where a plain C string would end. The 23
  // also counts the literal's own terminator, so the value ends in a second NUL.
  store.SetString("controls", std::string("tab\tline\nquote\"nul\0end", 23));
  store.SetString("unicode", "caf\xc3\xa9 \xf0\x9f\x90\x9c");
  // A string that is itself JSON: its quotes must be escaped in the document and it must come back
  // as text, not as an object.
  store.SetString("record", R"({"levelId":"chair","progressArray":[4.0,0.5]})");
}

TEST(SaveFileTest, EveryValueOfEveryKindComesBackExactly) {
  engine::MemoryPreferencesStore store;
  FillEdgeValues(store);
  const SaveContents read = SaveFile::Read(SaveFile::Write(store));
  EXPECT_EQ(read.entries, SaveFile::Collect(store).entries);
  std::vector<engine::PrefKey> kinds;
  for (const SavedEntry& entry : read.entries) kinds.push_back({entry.key, entry.Kind()});
  // The store's own listing serves as a second witness: the keys, their kinds and their order must
  // match it, so an entry lost by both Collect and Write would still be noticed.
  EXPECT_EQ(kinds, store.ListKeys());
}

TEST(SaveFileTest, AnEmptyStoreIsAnEmptySave) {
  engine::MemoryPreferencesStore store;
  EXPECT_TRUE(SaveFile::Read(SaveFile::Write(store)).entries.empty());
}

// The document of one entry, with its checksum made right again after an edit, so each case
// below reaches the check it is about.
std::string Document(const json& entries, int version = SaveFile::kVersion,
                     const std::string& format = "nibblewick save") {
  // The checksum covers the compact dump of the entries alone, so format and version can be varied
  // without breaking it. Invalid UTF-8 is replaced here because the library would otherwise throw
  // while the test document is being built.
  const std::string text = entries.dump(-1, ' ', false, json::error_handler_t::replace);
  const auto crc = crc32(0L, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size()));
  char checksum[32];
  std::snprintf(checksum, sizeof checksum, "crc32:%08lx", static_cast<unsigned long>(crc));
  return json{{"format", format}, {"version", version}, {"checksum", checksum}, {"entries", entries}}.dump();
}

// The kind and the value are independent, so a case can pair them wrongly, such as an "int"
// holding 1.5.
json Entry(const std::string& key, const std::string& kind, json value) {
  return {{"key", key}, {"kind", kind}, {"value", std::move(value)}};
}

// Gives the refusal's message, or "accepted", which contains none of the expected reasons. An
// exception of another type passes through and fails the test.
std::string Refusal(const std::string& text) {
  try {
    SaveFile::Read(text);
  } catch (const engine::FormatError& e) {
    return e.what();
  }
  return "accepted";
}

TEST(SaveFileTest, DamagedAndForeignFilesAreRefusedWithOneLineSayingWhy) {
  engine::MemoryPreferencesStore store;
  FillEdgeValues(store);
  const std::string good = SaveFile::Write(store);
  std::string edited = good;
  // Both words have five letters and the document stays valid JSON, so only the checksum can
  // reveal the edit.
  edited.replace(edited.find("chair"), 5, "table");
  // Trailing blanks are legal in JSON, so nothing but the size speaks against this document.
  const std::string tooLarge = good + std::string(SaveFile::kLargestFile, ' ');
  struct Case {
    const char* name;
    std::string text;
    const char* reason;  // a part of the one line
  };
  // Most cases spoil one thing and keep the rest valid. For the version as text, the position is
  // found in an identical second document, and 11 is the length of "version":1 with its quotes.
  // The int cases lie one step outside the 32-bit range: 2147483648 and -2147483649. 1e300 is
  // finite as a double but not as a float.
  const Case cases[] = {
      {"truncated", good.substr(0, good.size() / 2), "not complete JSON"},
      {"empty", "", "not complete JSON"},
      {"edited after writing", edited, "checksum does not match"},
      {"no checksum", json{{"format", "nibblewick save"}, {"version", 1}, {"entries", json::array()}}.dump(),
       "checksum"},
      {"another program's JSON", R"({"name":"x","version":1})", "not a Nibblewick save"},
      {"a list, not a document", "[1,2,3]", "not a Nibblewick save"},
      {"a later version", Document(json::array(), 2), "version 2"},
      {"a version as text",
       Document(json::array(), 1).replace(Document(json::array()).find("\"version\":1"), 11, "\"version\":\"1\""),
       "version"},
      {"too large", tooLarge, "larger than"},
      {"nested deep", std::string(100000, '[') + std::string(100000, ']'), "nested too deep"},
      {"a value nested in an entry", Document(json::array({Entry("k", "string", json::array({json::array()}))})),
       "holds no text"},
      {"unknown kind", Document(json::array({Entry("k", "double", 1.5)})), "unknown kind"},
      {"int beyond 32 bits", Document(json::array({Entry("k", "int", 2147483648LL)})), "outside 32 bits"},
      {"int below 32 bits", Document(json::array({Entry("k", "int", -2147483649LL)})), "outside 32 bits"},
      {"int with a fraction", Document(json::array({Entry("k", "int", 1.5)})), "no whole number"},
      {"float beyond float", Document(json::array({Entry("k", "float", 1e300)})), "not a finite float"},
      {"float as text", Document(json::array({Entry("k", "float", "1.5")})), "no number"},
      {"string as number", Document(json::array({Entry("k", "string", 5)})), "holds no text"},
      {"no key", Document(json::array({json{{"kind", "int"}, {"value", 1}}})), "not {"},
      {"empty key", Document(json::array({Entry("", "int", 1)})), "no key"},
      {"long key", Document(json::array({Entry(std::string(SaveFile::kLongestKey + 1, 'k'), "int", 1)})),
       "longer than"},
      {"a key twice", Document(json::array({Entry("k", "int", 1), Entry("k", "int", 2)})), "appears twice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string why = Refusal(c.text);
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    // The message must stay on one line even when the refused text has line breaks of its own, as
    // the edge values do.
    EXPECT_EQ(why.find('\n'), std::string::npos) << why;
  }
}

TEST(SaveFileTest, ManyEntriesAreReadUpToTheLimit) {
  json entries = json::array();
  // The keys are numbered because a key that appears twice is refused.
  for (int i = 0; i < 1000; ++i) entries.push_back(Entry("key" + std::to_string(i), "int", i));
  EXPECT_EQ(SaveFile::Read(Document(entries)).entries.size(), 1000u);
}

}  // namespace
}  // namespace nibblewick
