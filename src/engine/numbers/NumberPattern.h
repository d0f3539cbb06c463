// NumberPattern.h: formats numbers with a fixed numeric pattern ("#.##", "#", "0.##", "0.#",
// "#,##0") in the current NumberLocale, rounding halves away from zero. Built on ICU, which only
// this type's .cpp sees. Construct one per pattern and keep it: the ICU formatter is built at
// the first use and again only when the locale changes.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/numbers/Decimal.h"

namespace nibblewick::engine {

class NumberPattern {
 public:
  // `pattern`: '0' a required digit, '#' an optional one, '.' the decimal separator, ','
  // grouping. A pattern whose integer part has only '#' writes 0.5 as ".5" and a value that
  // rounds to zero as the empty text. `literalSuffix` is written after the number as it stands
  // (a "%" there is text, the number is not scaled).
  explicit NumberPattern(std::string pattern, std::string literalSuffix = {});
  ~NumberPattern();
  NumberPattern(NumberPattern&&) noexcept;
  NumberPattern& operator=(NumberPattern&&) noexcept;

  // The double's shortest round-trip digits, rounded to the pattern.
  std::string Format(double value) const;
  // value × 10^exponent10, exactly, rounded to the pattern.
  std::string Format(const Decimal& value, int exponent10 = 0) const;

 private:
  struct Impl;
  const Impl& Formatter() const;

  std::string pattern_;
  std::string literalSuffix_;
  mutable std::unique_ptr<Impl> impl_;  // the ICU formatter for the locale it was built in
};

}  // namespace nibblewick::engine
