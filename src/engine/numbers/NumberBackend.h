// NumberBackend.h: the platform's locale data and pattern formatting behind NumberLocale and
// NumberPattern. Exactly one backend is linked into each program, chosen by the build (the desktop
// links the ICU one); engine code and tests call NumberLocale and NumberPattern, never this.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace nibblewick::engine::numbers {

// The number symbols of one locale, as UTF-8.
struct LocaleSymbols {
  std::string decimal;
  std::string group;
  std::string minus;
  std::string plus;
};

// The symbols of locale (a name such as "en_US" or "de_DE"); ".", ",", "-", "+" for a locale the
// backend does not know.
LocaleSymbols LoadLocaleSymbols(const std::string& locale);

// One numeric pattern in one locale, as NumberPattern documents the pattern: halves rounded away
// from zero; where the pattern's integer part has only '#', a value that rounds to zero is the
// empty text and 0.5 is ".5". The literal suffix is NumberPattern's, not the backend's.
class PatternFormatter {
 public:
  virtual ~PatternFormatter() = default;
  // The double's shortest round-trip digits, rounded to the pattern.
  virtual std::string Format(double value) const = 0;
  // invariantNumber: exact decimal text ("-12.5", "3E21", as Decimal writes it with an
  // exponent), rounded to the pattern; the empty text when the backend cannot read it.
  virtual std::string FormatDecimal(std::string_view invariantNumber) const = 0;
};

// Throws engine::ArgumentError when the backend cannot build the pattern in that locale.
std::unique_ptr<PatternFormatter> MakePatternFormatter(const std::string& pattern, const std::string& locale);

}  // namespace nibblewick::engine::numbers
