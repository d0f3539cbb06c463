// NumberPatternTest.cpp: numeric patterns with half-away-from-zero rounding, the locale's
// separators, the environment's locale and the locale-aware float parser.
#include "engine/numbers/NumberPattern.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/numbers/NumberLocale.h"

namespace nibblewick::engine {
namespace {

// Checks number patterns on doubles and decimals, the separators that the current locale supplies,
// locale-aware float parsing, and how the locale name is read from the environment. Each
// PatternCase row pairs a pattern and a value with the text expected under the default locale.
// Locale changes are scoped objects that end with their block, and the environment fixture puts
// the process variables back, so tests do not affect each other.
struct PatternCase {
  const char* pattern;
  double value;
  const char* text;
};

TEST(NumberPattern, FormatsDoublesInEnUs) {
  // The double nearest 1.005 lies slightly below it, yet 1.01 is expected, so rounding has to work
  // on the decimal digits and not on the exact binary value. "#" prints no lone zero, which is why
  // 0.004 gives empty text, while "0" forces a digit.
  const std::vector<PatternCase> cases = {
      {"#.##", 0.5, ".5"},
      {"#.##", 1.5, "1.5"},
      {"#.##", 2, "2"},
      {"#.##", 1.005, "1.01"},
      {"#.##", 999.999, "1000"},
      {"#.##", 0.004, ""},
      {"#", 2.5, "3"},
      {"#", -2.5, "-3"},
      {"#", 0.4, ""},
      {"#", 1234567, "1234567"},
      {"0.##", 0.001, "0"},
      {"0.#", -2.25, "-2.3"},
      {"#,##0", 1234567, "1,234,567"},
      {"#,##0", 999.5, "1,000"},
  };
  for (const PatternCase& c : cases) {
    EXPECT_EQ(NumberPattern(c.pattern).Format(c.value), c.text) << c.pattern << " " << c.value;
  }
  EXPECT_EQ(NumberPattern("0.##", "%").Format(12.5), "12.5%");
  EXPECT_EQ(NumberPattern("0.##", "OT").Format(1.234), "1.23OT");
}

TEST(NumberPattern, FormatsDecimalsExactly) {
  const Decimal exactTie = Decimal(1005) * Decimal::PowerOfTen(-3);
  EXPECT_EQ(NumberPattern("0.##").Format(exactTie), "1.01");
  EXPECT_EQ(NumberPattern("0.##").Format(-exactTie), "-1.01");
  // The second argument is a power of ten applied before rounding: 12345 with -3 is 12.345, a tie
  // that rounds away from zero to 12.35.
  EXPECT_EQ(NumberPattern("0.##", "k").Format(Decimal(12345), -3), "12.35k");
  EXPECT_EQ(NumberPattern("0.#").Format(Decimal(7), 2), "700");
}

TEST(NumberPattern, SeparatorsFollowTheLocaleAndFormattersFollowChanges) {
  const NumberPattern twoDecimals("#.##");
  const NumberPattern grouped("#,##0");
  EXPECT_EQ(twoDecimals.Format(1234.5), "1234.5");
  {
    // The patterns were built before this switch, so they must look up separators when formatting,
    // not when constructed.
    const ScopedNumberLocale german("de_DE");
    EXPECT_EQ(NumberLocale::Name(), "de_DE");
    EXPECT_EQ(twoDecimals.Format(1234.5), "1234,5");
    EXPECT_EQ(grouped.Format(1234567), "1.234.567");
    EXPECT_EQ(NumberLocale::Localize("-12.5"), "-12,5");
  }
  EXPECT_EQ(twoDecimals.Format(1234.5), "1234.5");
  EXPECT_EQ(NumberLocale::Localize("-12.5"), "-12.5");
}

TEST(NumberLocale, ParsesFloatsInTheCurrentLocale) {
  EXPECT_EQ(NumberLocale::ParseFloat("1,234.5"), 1234.5F);
  EXPECT_EQ(NumberLocale::ParseFloat(" -2.5 "), -2.5F);
  EXPECT_EQ(NumberLocale::ParseFloat("1.2.3"), std::nullopt);
  EXPECT_EQ(NumberLocale::ParseFloat(""), std::nullopt);
  EXPECT_EQ(NumberLocale::ParseFloat("."), std::nullopt);
  EXPECT_EQ(NumberLocale::ParseFloat("1e3"), 1000.0F);
  const ScopedNumberLocale german("de_DE");
  EXPECT_EQ(NumberLocale::ParseFloat("1.234,5"), 1234.5F);
  // In German the point is a grouping mark and is skipped wherever it stands, so "1.5" reads as
  // 15.
  EXPECT_EQ(NumberLocale::ParseFloat("1.5"), 15.0F);
}

// Sets or clears environment variables for one test and restores them afterwards.
class EnvironmentLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      // An unset variable is stored as nullopt to keep it apart from one set to empty text.
      // Clearing them all stops the machine's own locale from deciding the results.
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
  }
  void TearDown() override {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
      // saved_ has one entry per name in the order of kNames, so the shared index pairs them up.
      if (saved_[i])
        setenv(kNames[i], saved_[i]->c_str(), 1);
      else
        unsetenv(kNames[i]);
    }
  }

  static constexpr std::array<const char*, 3> kNames = {"LC_ALL", "LC_NUMERIC", "LANG"};
  std::vector<std::optional<std::string>> saved_;
};

TEST_F(EnvironmentLocale, ReadsLcAllThenLcNumericThenLang) {
  EXPECT_EQ(NumberLocale::FromEnvironment(), "en_US_POSIX");
  // Lower-priority variables stay set as the test goes on, so each new one has to win over those
  // before it. The encoding after "." and the modifier after "@" are dropped from the name.
  setenv("LANG", "fr_FR.UTF-8", 1);
  EXPECT_EQ(NumberLocale::FromEnvironment(), "fr_FR");
  setenv("LC_NUMERIC", "de_DE@euro", 1);
  EXPECT_EQ(NumberLocale::FromEnvironment(), "de_DE");
  // "C" counts as a set value: it hides the German LC_NUMERIC and maps to en_US_POSIX.
  setenv("LC_ALL", "C", 1);
  EXPECT_EQ(NumberLocale::FromEnvironment(), "en_US_POSIX");
  setenv("LC_ALL", "en_GB.UTF-8", 1);
  EXPECT_EQ(NumberLocale::FromEnvironment(), "en_GB");
}

}  // namespace
}  // namespace nibblewick::engine
