// SaveDocumentTest.cpp: the web save's document keeps every value a store can hold, writes a
// stable text, and names the first fault of a document that is not whole.
#include "platform/web/SaveDocument.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/devices/MemoryPreferencesStore.h"
#include "engine/diagnostics/Errors.h"

namespace nibblewick::platform {
namespace {

using engine::MemoryPreferencesStore;

// Encodes a MemoryPreferencesStore to text and decodes text into another, checking the pair from
// three sides: a round trip of awkward values, one exact output string, and a table of malformed
// inputs. The round trip alone would still pass if both directions changed together, so the exact
// string is what holds the format still. The malformed inputs are written by hand and reach the
// decoder without passing through the encoder.
TEST(SaveDocument, EveryValueReadsBackAsItWasWritten) {
  MemoryPreferencesStore written;
  const std::vector<float> floats = {0.0f,
                                     -0.0f,
                                     0.1f,
                                     -3.25e-20f,
                                     std::numeric_limits<float>::max(),
                                     std::numeric_limits<float>::denorm_min(),
                                     std::numeric_limits<float>::infinity(),
                                     -std::numeric_limits<float>::infinity()};
  for (std::size_t i = 0; i < floats.size(); ++i) written.SetFloat("f" + std::to_string(i), floats[i]);
  // NaN stays out of the list above because it compares unequal to itself: EXPECT_EQ would fail
  // even on a perfect round trip.
  written.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  written.SetInt("min", std::numeric_limits<int>::min());
  written.SetInt("max", std::numeric_limits<int>::max());
  written.SetString("utf8", "h\xC3\xA9llo \xE2\x9C\x93");
  // The explicit length 3 keeps the NUL and the b; without it the constructor would stop at the
  // NUL and store just "a".
  written.SetString("nul", std::string("a\0b", 3));
  written.SetString("\xFF key", "\xC3(");  // neither is valid UTF-8
  written.SetString("", "");

  MemoryPreferencesStore read;
  DecodeSaveDocument(EncodeSaveDocument(written), read);
  // Comparing the key lists catches an extra key, which the lookups below would not notice.
  EXPECT_EQ(read.ListKeys(), written.ListKeys());
  for (std::size_t i = 0; i < floats.size(); ++i) {
    // The fallback 7 is not among the floats, so a lost key fails the comparison.
    const float value = read.GetFloat("f" + std::to_string(i), 7);
    EXPECT_EQ(value, floats[i]);
    // -0.0f equals 0.0f, so a lost sign shows only here.
    EXPECT_EQ(std::signbit(value), std::signbit(floats[i]));
  }
  EXPECT_TRUE(std::isnan(read.GetFloat("nan", 7)));
  EXPECT_EQ(read.GetInt("min", 0), std::numeric_limits<int>::min());
  EXPECT_EQ(read.GetInt("max", 0), std::numeric_limits<int>::max());
  // The two fallbacks differ, so a key absent from both stores fails instead of matching.
  for (const char* key : {"utf8", "nul", "\xFF key", ""})
    EXPECT_EQ(read.GetString(key, "?"), written.GetString(key, "!"));
}

TEST(SaveDocument, TheTextIsStable) {
  MemoryPreferencesStore store;
  store.SetInt("coins", 5);
  store.SetFloat("volume", 0.5f);
  store.SetString("\xFF", "Ann");
  // Names inside every object come in alphabetical order, so "float" stands before "key" but
  // "string" after it. The float is written as text, and the key byte 0xFF, which is not UTF-8,
  // becomes an object holding the hex digits ff.
  EXPECT_EQ(EncodeSaveDocument(store),
            "{\"entries\":[{\"int\":5,\"key\":\"coins\"},{\"float\":\"0.5\",\"key\":\"volume\"},"
            "{\"key\":{\"hex\":\"ff\"},\"string\":\"Ann\"}],\"format\":\"nibblewick-prefs\",\"version\":1}");
}

TEST(SaveDocument, ADocumentThatIsNotWholeNamesItsFirstFault) {
  const std::string head = "{\"format\":\"nibblewick-prefs\",\"version\":1,\"entries\":[";
  // Each pair is a document and a fragment its error must contain. Entries count from 0, so a
  // fault in the second is "entry 1". 4294967296 is 2^32, which would wrap to 0 if merely narrowed
  // to 32 bits, and -2147483649 is one below the smallest int.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "not JSON"},
      {head + "{\"key\":\"a\",\"int\":1}", "not JSON"},  // cut short
      {"[1,2,3]", "not a save of this game"},
      {"{\"format\":7}", "not a save of this game"},
      {"{\"format\":\"another-game\",\"version\":1,\"entries\":[]}", "not a save of this game"},
      {"{\"format\":\"nibblewick-prefs\",\"version\":2,\"entries\":[]}", "version 2 is not 1"},
      {"{\"format\":\"nibblewick-prefs\",\"entries\":[]}", "version (none)"},
      {"{\"format\":\"nibblewick-prefs\",\"version\":1}", "no list of entries"},
      {head + "3]}", "entry 0: not an object"},
      {head + "{\"key\":\"a\",\"int\":1},{\"key\":\"b\"}]}", "entry 1: not an object of a key and one value"},
      {head + "{\"key\":\"a\",\"bool\":true}]}", "entry 0: the value is none of"},
      {head + "{\"key\":\"a\",\"float\":\"1.5x\"}]}", "'1.5x' is not a float"},
      {head + "{\"key\":\"a\",\"float\":\"\"}]}", "'' is not a float"},
      {head + "{\"key\":\"a\",\"float\":1.5}]}", "a float is not written as text"},
      {head + "{\"key\":\"a\",\"int\":4294967296}]}", "outside the 32-bit range"},
      {head + "{\"key\":\"a\",\"int\":-2147483649}]}", "outside the 32-bit range"},
      {head + "{\"key\":\"a\",\"int\":1.5}]}", "not a whole number"},
      {head + "{\"key\":5,\"int\":1}]}", "neither a string nor"},
      {head + "{\"key\":\"a\",\"string\":{\"hex\":\"4g\"}}]}", "not a lower-case hex digit"},
      {head + "{\"key\":\"a\",\"string\":{\"hex\":\"abc\"}}]}", "odd number of hex digits"},
  };
  for (const auto& [text, fault] : cases) {
    MemoryPreferencesStore store;
    try {
      DecodeSaveDocument(text, store);
      // Reached only when the decoder did not throw; the text is printed because all cases share
      // this line.
      ADD_FAILURE() << "read without an error: " << text;
    } catch (const engine::FormatError& e) {
      EXPECT_NE(std::string(e.what()).find(fault), std::string::npos) << e.what() << "\nfor " << text;
    }
  }
}

}  // namespace
}  // namespace nibblewick::platform
