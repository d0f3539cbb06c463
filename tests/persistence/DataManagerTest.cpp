// DataManagerTest.cpp: the saved encodings and the read rules of the store facade, including
// what damaged saved text does.
#include "persistence/DataManagerRecords.h"

#include <functional>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "MemoryStoreTest.h"
#include "engine/diagnostics/Errors.h"
#include "engine/diagnostics/Log.h"
#include "persistence/DataManagerExtension.h"

namespace nibblewick {
namespace {

using MyCurrency::IdleCurrency;
using namespace std::chrono;

// Each test starts on an empty store of its own, so keys such as "k", "b" and "absent" can be
// reused without one test seeing another's values.
class DataManagerTest : public testing::MemoryStoreTest {};

// Compares mantissa and exponent separately and exactly, so an equal amount split differently
// fails: 25 with exponent 0 does not pass for 0.25 with exponent 2.
void ExpectRaw(const IdleCurrency& value, double mantissa, int exponent) {
  EXPECT_EQ(value.Value(), mantissa);
  EXPECT_EQ(value.Exp(), exponent);
}

TEST_F(DataManagerTest, BoolIsStoredAsIntOneOrZeroAndOnlyOneReadsTrue) {
  DataManager::SetBool("b", true);
  // The default passed here is the opposite of the expected answer, so a write that stored nothing
  // would show up as 0 instead of 1.
  EXPECT_EQ(DataManager::GetInt("b", 0), 1);
  DataManager::SetBool("b", false);
  EXPECT_EQ(DataManager::GetInt("b", 1), 0);
  // A stored 2 reads false even though the default is true: the default counts for an absent key,
  // not for a stored number other than 1.
  DataManager::SetInt("b", 2);
  EXPECT_FALSE(DataManager::GetBool("b", true));
  EXPECT_TRUE(DataManager::GetBool("absent", true));
  EXPECT_FALSE(DataManager::GetBool("absent", false));
}

TEST_F(DataManagerTest, StringsHaveAOneArgumentFormForAbsentKeys) {
  EXPECT_EQ(DataManager::GetString("absent"), "");
  EXPECT_EQ(DataManager::GetString("absent", "d"), "d");
  DataManager::SetString("s", "text");
  EXPECT_EQ(DataManager::GetString("s"), "text");
}

TEST_F(DataManagerTest, LongReadsTrimmedSignedDigitsAndOtherwiseTheDefault) {
  constexpr std::int64_t kDefault = -99;
  struct Case {
    const char* text;
    std::int64_t expected;
  };
  // Blanks are cut from both ends but not from the middle, so " 42 " is 42 and "4 2" is the
  // default. One past the highest 64-bit value gives the default too, instead of wrapping or
  // stopping at the limit.
  const Case cases[] = {{" 42 ", 42},
                        {"\t-7\n", -7},
                        {"+5", 5},
                        {"007", 7},
                        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
                        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
                        {"9223372036854775808", kDefault},
                        {"4x", kDefault},
                        {"4 2", kDefault},
                        {"", kDefault},
                        {"-", kDefault},
                        {"+-5", kDefault},
                        {"1.0", kDefault},
                        {"1e3", kDefault}};
  for (const Case& c : cases) {
    DataManager::SetString("long", c.text);
    EXPECT_EQ(DataManager::GetLong("long", kDefault), c.expected) << '"' << c.text << '"';
  }
  EXPECT_EQ(DataManager::GetLong("absent", kDefault), kDefault);
  // The extremes must survive a write and a read; the lowest value has no positive counterpart in
  // 64 bits, so a reader that parsed the digits first and negated afterwards would lose it.
  for (std::int64_t value :
       {std::int64_t{0}, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()}) {
    DataManager::SetLong("long", value);
    EXPECT_EQ(DataManager::GetString("long"), std::to_string(value));
    EXPECT_EQ(DataManager::GetLong("long", kDefault), value);
  }
}

TEST_F(DataManagerTest, DecimalReadsOnlyDigitsAndOnePoint) {
  const engine::Decimal kDefault = 77;
  struct Case {
    const char* text;
    const char* expected;  // the value's text, "default" for the default
  };
  // Unlike the long reader, this one takes neither blanks nor a sign. A point may lack digits on
  // one side but not on both, and the 32 nines are too large for the type, which gives the default
  // and no error.
  const Case cases[] = {{"1.5", "1.5"},
                        {"12.50", "12.50"},
                        {".5", "0.5"},
                        {"5.", "5"},
                        {"0", "0"},
                        {"-1.5", "default"},
                        {" 1.5", "default"},
                        {"1,5", "default"},
                        {"1.2.3", "default"},
                        {"1e3", "default"},
                        {".", "default"},
                        {"", "default"},
                        {"99999999999999999999999999999999", "default"}};
  for (const Case& c : cases) {
    DataManager::SetString("dec", c.text);
    engine::Decimal read = DataManager::GetDecimal("dec", kDefault);
    // The default is recognised by its value 77 with scale 0; no case text stands for 77, so a
    // parsed value cannot be mistaken for it. Other values are compared as text because 12.50 and
    // 12.5 are equal as numbers but differ in scale.
    std::string shown = read == kDefault && read.Scale() == 0 ? "default" : read.ToInvariantString();
    EXPECT_EQ(shown, c.expected) << '"' << c.text << '"';
  }
  // 1250 times ten to the power -2 is 12.50 with two decimals; the saved text must keep the last
  // zero.
  DataManager::SetDecimal("dec", engine::Decimal(1250) * engine::Decimal::PowerOfTen(-2));
  EXPECT_EQ(DataManager::GetString("dec"), "12.50");
  EXPECT_EQ(DataManager::GetDecimal("dec", kDefault).ToInvariantString(), "12.50");
}

DataManager::DateTime March7(milliseconds fraction) {
  return local_days{2024y / March / 7} + hours(14) + minutes(5) + seconds(9) + fraction;
}

TEST_F(DataManagerTest, DateIsStoredToTheSecond) {
  DataManager::SetDate("d", March7(milliseconds(750)));
  // The 750 milliseconds are cut off, not rounded, or the text would end in :10.
  EXPECT_EQ(DataManager::GetString("d"), "03/07/2024 14:05:09");
  EXPECT_EQ(DataManager::GetDate("d"), March7(milliseconds(0)));
  // The default for an absent key comes back untouched, with its one millisecond, since it does
  // not pass through the saved text.
  EXPECT_EQ(DataManager::GetDate("absent", March7(milliseconds(1))), March7(milliseconds(1)));
}

TEST_F(DataManagerTest, WritesOfValuesNoReaderAcceptsRaiseAndStoreNothing) {
  struct Case {
    const char* label;
    std::function<void()> write;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Each case writes a value whose text could not be read back as the same value. The check must
  // come before the store is touched, as the key has to stay absent afterwards.
  const Case cases[] = {
      {"year 10000", [] { DataManager::SetDate("k", local_days{10000y / January / 1}); }},
      {"year 67624 (wraps a 16-bit year)",
       [] {
         // 65600 average years after 2024 is the year 67624. Held in 16 bits it becomes 67624 -
         // 65536 = 2088, which looks like a valid four-digit year, so the range has to be checked
         // before the year is narrowed.
         DataManager::SetDate("k", DataManager::DateTime(local_days{2024y / January / 1}.time_since_epoch() +
                                                         days(static_cast<std::int64_t>(365.2425 * 65600))));
       }},
      {"year 0", [] { DataManager::SetDate("k", local_days{0y / December / 31}); }},
      {"NaN coins", [nan] { DataManager::SetIdleCurrency("k", IdleCurrency(5, 0) * IdleCurrency(nan)); }},
      {"NaN float", [nan] { DataManager::SetFloat("k", nan); }},
      {"infinite float", [] { DataManager::SetFloat("k", std::numeric_limits<float>::infinity()); }},
      {"invalid UTF-8 in a record",
       [] {
         DataManager::SetObject("k", nlohmann::json{{"name", "\xff\xfe"}});
       }},
      {"NaN in a record",
       [nan] {
         // The JSON library writes NaN as null by default, which does not read back as a float, so
         // the record writer has to look for it itself.
         DataManager::SetObject("k", std::vector<float>{1, nan});
       }},
  };
  for (const Case& c : cases) {
    EXPECT_THROW(c.write(), engine::FormatError) << c.label;
    // The cases share one key, so a single write that got through would also fail the cases after
    // it.
    EXPECT_FALSE(DataManager::HasKey("k")) << c.label;
  }
  // The last day of the year 9999 is still accepted, which places the limit right after it.
  DataManager::SetDate("k", local_days{9999y / December / 31} + hours(23));
  EXPECT_EQ(DataManager::GetString("k"), "12/31/9999 23:00:00");
}

TEST_F(DataManagerTest, AbsentDateIsTheCurrentLocalTime) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0, hence the two additions. The clock is read before
  // the facade is asked, so the answer may be a little later; five seconds allow for a slow
  // machine.
  auto expected = local_days{year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday} + hours(local.tm_hour) +
                  minutes(local.tm_min) + seconds(local.tm_sec);
  auto read = DataManager::GetDate("absent");
  EXPECT_LE(abs(duration_cast<seconds>(read - expected)), seconds(5));
}

TEST_F(DataManagerTest, MalformedDateRaisesNamingKeyAndText) {
  // The texts fail by form (a one-digit month, dashes, a trailing Z) or by value (February 30,
  // month 13, hour 24, month 0). The empty text is stored, so it raises as well and does not count
  // as an absent date.
  for (const char* text : {"3/07/2024 14:05:09", "02/30/2024 10:00:00", "13/01/2024 00:00:00", "03/07/2024 24:00:00",
                           "03/07/2024 14:05:09Z", "03-07-2024 14:05:09", "00/07/0000 14:05:09", ""}) {
    DataManager::SetString("saved_date", text);
    try {
      DataManager::GetDate("saved_date");
      ADD_FAILURE() << "no error for \"" << text << '"';
    } catch (const engine::FormatError& e) {
      EXPECT_NE(std::string(e.what()).find("\"saved_date\""), std::string::npos) << e.what();
      // The text is looked for with its quotes, so the empty one must also show up in the message,
      // as "".
      EXPECT_NE(std::string(e.what()).find(std::string("\"") + text + "\""), std::string::npos) << e.what();
    }
  }
}

TEST_F(DataManagerTest, IdleCurrencyUsesTheSaveFormAndReadsRawValues) {
  DataManager::SetIdleCurrency("coins", IdleCurrency(0.5, 3));
  EXPECT_EQ(DataManager::GetString("coins"), "0.5-3");
  ExpectRaw(DataManager::GetIdleCurrency("coins", IdleCurrency(0.9, 9)), 0.5, 3);
  // The reader keeps the parts as they were saved: 25-0 stays 25 with exponent 0 and is not
  // brought to 0.25 with exponent 2.
  DataManager::SetString("coins", "25-0");
  ExpectRaw(DataManager::GetIdleCurrency("coins"), 25, 0);
}

TEST_F(DataManagerTest, IdleCurrencyWithoutMinusOrKeyGivesTheDefault) {
  ExpectRaw(DataManager::GetIdleCurrency("absent", IdleCurrency(0.25, 2)), 0.25, 2);
  ExpectRaw(DataManager::GetIdleCurrency("absent"), 0, 0);
  // Text without a minus does not count as a coin amount and gives the default quietly; text with
  // a minus and a bad part raises, as the next test shows.
  DataManager::SetString("coins", "abc");
  ExpectRaw(DataManager::GetIdleCurrency("coins", IdleCurrency(0.25, 2)), 0.25, 2);
}

TEST_F(DataManagerTest, DamagedCoinTextRaisesNamingKeyAndText) {
  // All of these hold a minus, so they are taken for amounts, and then one part fails: no number
  // before it, nothing or extra text after it, NaN, or an exponent too large for an int.
  for (const char* text : {"x-3", "0.5-", "0.5-3x", "-", "NaN-3", "0.5-99999999999"}) {
    DataManager::SetString("Termite_gametotalGameCoin", text);
    try {
      DataManager::GetIdleCurrency("Termite_gametotalGameCoin", IdleCurrency(0.1, 1));
      ADD_FAILURE() << "no error for \"" << text << '"';
    } catch (const engine::FormatError& e) {
      std::string message = e.what();
      EXPECT_NE(message.find("\"Termite_gametotalGameCoin\""), std::string::npos) << message;
      EXPECT_NE(message.find(std::string("\"") + text + "\""), std::string::npos) << message;
    }
  }
}

struct Record {
  int level = 0;
  std::string name;
  std::vector<float> values;
  bool operator==(const Record&) const = default;
};
// The generated reader demands every listed field, so a record without "level" raises inside the
// library. The unreadable-record test relies on that; the macro's variant with defaults would fill
// the gap instead.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, level, name, values)

TEST_F(DataManagerTest, RecordsAreStoredAsJsonObjects) {
  Record saved{3, "chair", {0.5f, 1}};
  DataManager::SetObject("progress_chair", saved);
  // The text is parsed before comparing, so field order and spacing do not matter. 0.5 and 1 are
  // exact in binary, so the floats equal the doubles in the expected JSON.
  auto json = nlohmann::json::parse(DataManager::GetString("progress_chair"));
  EXPECT_EQ(json, (nlohmann::json{{"level", 3}, {"name", "chair"}, {"values", {0.5, 1.0}}}));
  EXPECT_EQ(DataManager::GetObject<Record>("progress_chair"), saved);
  EXPECT_EQ(DataManager::GetObject<Record>("progress_chair", Record{}), saved);
}

TEST_F(DataManagerTest, UnreadableRecordsAreKeptAsideAndGiveTheFallback) {
  const Record fallback{9, "fallback", {}};
  EXPECT_EQ(DataManager::GetObject<Record>("absent"), std::nullopt);
  EXPECT_EQ(DataManager::GetObject<Record>("absent", fallback), fallback);
  // Empty text gives the fallback as well, but stands outside the cases below, which expect a kept
  // copy and a log line.
  DataManager::SetString("progress_bugGame", "");
  EXPECT_EQ(DataManager::GetObject<Record>("progress_bugGame", fallback), fallback);
  struct Case {
    std::function<void()> store;
    std::string kept;  // the text expected under the .corrupt key
  };
  auto text = [](const char* t) { return [t] { DataManager::SetString("progress_bugGame", t); }; };
  // Well-formed JSON, but 100,000 arrays deep: it must end like any other unreadable record,
  // without exhausting the stack, and be kept whole.
  const std::string deep =
      R"({"level":1,"name":"deep","values":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  const Case cases[] = {{text("not json"), "not json"},
                        {text("{\"level\": 3"), "{\"level\": 3"},
                        {text("[1, 2]"), "[1, 2]"},
                        {text("{\"level\": \"x\"}"), "{\"level\": \"x\"}"},
                        {text("{\"name\": \"no level\"}"), "{\"name\": \"no level\"}"},
                        {text("null"), "null"},
                        {text("\xff\xfe"), "\xff\xfe"},
                        {[&deep] { DataManager::SetString("progress_bugGame", deep); }, deep},
                        {[] { DataManager::SetInt("progress_bugGame", 500); }, "500"},
                        {[] { DataManager::SetFloat("progress_bugGame", 2.5f); }, "2.5"}};
  for (const Case& c : cases) {
    // A new capture for each case lets the count of exactly one line hold per case.
    engine::ScopedLogCapture log;
    c.store();
    EXPECT_EQ(DataManager::GetObject<Record>("progress_bugGame", fallback), fallback) << c.kept;
    // The damaged text moves away from its key, so the next read finds no record. Each case also
    // replaces the copy the case before it left under .corrupt.
    EXPECT_FALSE(DataManager::HasKey("progress_bugGame")) << c.kept;
    EXPECT_EQ(DataManager::GetString("progress_bugGame.corrupt"), c.kept);
    EXPECT_EQ(log.Sink().Lines().size(), 1u) << c.kept;
    EXPECT_TRUE(log.Sink().HasContaining(engine::LogLevel::Error, "progress_bugGame")) << c.kept;
  }
}

TEST_F(DataManagerTest, KeysCanBeTestedDeletedAndWiped) {
  DataManager::SetInt("a", 1);
  DataManager::SetString("b", "x");
  EXPECT_TRUE(DataManager::HasKey("a"));
  DataManager::DeleteKey("a");
  EXPECT_FALSE(DataManager::HasKey("a"));
  DataManager::DeleteAllData();
  EXPECT_FALSE(DataManager::HasKey("b"));
}

TEST_F(DataManagerTest, InstallStoreHandsBackTheStoreUsedBefore) {
  DataManager::SetInt("a", 1);
  auto previous = DataManager::InstallStore(std::make_unique<engine::MemoryPreferencesStore>());
  EXPECT_FALSE(DataManager::HasKey("a"));
  // The caller now owns the earlier store, and its values are still there; installing another
  // store neither copies nor clears them.
  EXPECT_EQ(previous->GetInt("a", 0), 1);
}

TEST_F(DataManagerTest, ExtensionKeysAndDefaults) {
  EXPECT_EQ(DataManagerExtension::COIN(), 0);
  EXPECT_TRUE(DataManagerExtension::SOUND());
  EXPECT_TRUE(DataManagerExtension::MUSIC());
  EXPECT_TRUE(DataManagerExtension::HAPTIC());
  DataManagerExtension::SetCOIN(12);
  DataManagerExtension::SetSOUND(false);
  DataManagerExtension::SetMUSIC(false);
  DataManagerExtension::SetHAPTIC(true);
  // Sound and music are read with 1 and haptic with 0, the opposite of what was set, so a setter
  // that stored nothing would be noticed.
  EXPECT_EQ(DataManager::GetInt("user_coin", 0), 12);
  EXPECT_EQ(DataManager::GetInt("sound", 1), 0);
  EXPECT_EQ(DataManager::GetInt("music", 1), 0);
  EXPECT_EQ(DataManager::GetInt("haptic", 0), 1);
  DataManager::SetInt("music", 2);
  EXPECT_FALSE(DataManagerExtension::MUSIC());
}

}  // namespace
}  // namespace nibblewick
