// NumberLocale.h: which locale's number conventions (decimal and group separators) apply.
// It is the process environment's (LC_ALL, then LC_NUMERIC, then LANG) unless pinned with Set,
// which tests do to get en_US or de_DE whatever the machine says.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nibblewick::engine {

class NumberLocale {
 public:
  // The locale in force, as an ICU-style name such as "en_US" or "de_DE".
  static const std::string& Name();
  // Pins the locale; an empty name goes back to the environment's. Formatters built for the
  // previous locale rebuild themselves at their next use.
  static void Set(std::string_view name);
  // Changes on every Set that changes the locale; cached formatters compare it with theirs.
  static std::uint64_t Generation();
  // The locale the environment names; "en_US_POSIX" for "C", "POSIX" or nothing.
  static std::string FromEnvironment();

  // Parses text written in the current locale's conventions (its decimal separator, group
  // separators in the integer part, a leading sign, an exponent); nullopt when it does not parse.
  // Overflow gives infinity, as the platform parsers do.
  static std::optional<float> ParseFloat(std::string_view text);
  // Rewrites culture-independent number text ("-12.5") with the locale's minus sign and decimal
  // separator ("-12,5" in de_DE).
  static std::string Localize(std::string_view invariantNumber);
};

// Pins a locale for the lifetime of the object, then restores the previous one (tests).
class ScopedNumberLocale {
 public:
  explicit ScopedNumberLocale(std::string_view name) : previous_(NumberLocale::Name()) { NumberLocale::Set(name); }
  ~ScopedNumberLocale() { NumberLocale::Set(previous_); }
  ScopedNumberLocale(const ScopedNumberLocale&) = delete;
  ScopedNumberLocale& operator=(const ScopedNumberLocale&) = delete;

 private:
  std::string previous_;
};

}  // namespace nibblewick::engine
