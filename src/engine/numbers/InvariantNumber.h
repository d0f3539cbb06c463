// InvariantNumber.h: culture-independent number text ('.' as decimal point, no group
// separators), used where text must read back identically on every machine: saved values.
// Parsing is strict and total: any input gives a value or engine::FormatError, never UB.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nibblewick::engine {

class InvariantNumber {
 public:
  // The general format with 15 significant digits: rounded to 15 digits, trailing zeros
  // dropped, plain notation when the decimal exponent x of d.ddd×10^x is in -5 < x < 15,
  // otherwise "1E-05" / "1.5E+15". Non-finite values are "NaN", "Infinity", "-Infinity".
  static std::string FormatDouble(double value);

  // Optional blanks around an optional sign, digits with at most one '.', an optional exponent
  // ("1.5", "-.5", "2e-3"), or "NaN", "Infinity", "-Infinity" (any letter case). Out-of-range
  // values become infinity or zero, as IEEE rounding gives. FormatError on anything else.
  static double ParseDouble(std::string_view text);
  // The same grammar, rounded to single precision.
  static float ParseFloat(std::string_view text);
  // Optional blanks around an optional sign and decimal digits. FormatError on anything else,
  // also when the value is outside the 32-bit range.
  static std::int32_t ParseInt32(std::string_view text);
  // The text without ASCII blanks (space, tab, line breaks) at either end.
  static std::string_view TrimBlanks(std::string_view text);
};

}  // namespace nibblewick::engine
