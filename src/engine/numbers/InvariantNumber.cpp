// InvariantNumber.cpp: the 15-digit general format on correctly rounded scientific digits, and a
// validating scanner in front of the <charconv>-style parser (which alone accepts prefixes and "inf").
#include "engine/numbers/InvariantNumber.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "engine/diagnostics/Errors.h"
#include "engine/numbers/FloatText.h"

namespace nibblewick::engine {
namespace {

// Turns numbers into text and back with one fixed set of symbols, without consulting a locale.
// Formatting asks for rounded scientific digits and lays them out again in plain or exponent
// notation. The two floating-point parsers share one template, which trims blanks, matches the
// special words, checks the shape with a scanner, converts the unsigned body and then puts the
// sign back. The integer parser runs its own digit loop. Malformed text ends in FormatError, while
// a floating-point value out of range becomes infinity or zero.
constexpr int kSignificantDigits = 15;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Folds ASCII capitals in text only, so lowerWord must be lower case; a capital in it would never
// match.
bool EqualsIgnoringCase(std::string_view text, std::string_view lowerWord) {
  if (text.size() != lowerWord.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = (text[i] >= 'A' && text[i] <= 'Z') ? static_cast<char>(text[i] + 32) : text[i];
    if (c != lowerWord[i]) return false;
  }
  return true;
}

// Callers pass the text as they received it, blanks and sign included, so the message quotes the
// real input.
[[noreturn]] void ThrowBadNumber(std::string_view text) {
  constexpr std::size_t kShown = 40;  // keeps the message short for very long input
  throw FormatError(fmt::format("input string '{}{}' was not in a correct format", text.substr(0, kShown),
                                text.size() > kShown ? "..." : ""));
}

// A number that passed the scanner: where its parts are, for from_chars and for deciding
// between infinity and zero when from_chars reports the value out of range.
struct ScannedNumber {
  bool negative = false;
  // Points into the scanned text, which has to outlive it.
  std::string_view body;  // digits, point and exponent, without the sign
  // The exponent is included: "123.4" gives 3, "0.001" gives -2 and "0.001e5" gives 3.
  long decimalMagnitude;  // position of the first significant digit relative to the point
};

// Accepts text only when all of it is a number, so the prefix-reading parser that follows is not
// given a second sign, a word or trailing characters.
std::optional<ScannedNumber> Scan(std::string_view text) {
  ScannedNumber number{};
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    number.negative = text.front() == '-';
    text.remove_prefix(1);
  }
  number.body = text;
  std::size_t i = 0;
  long integerDigits = 0;
  long leadingFractionZeros = 0;
  bool significant = false;
  bool anyDigit = false;
  for (; i < text.size() && IsDigit(text[i]); ++i, anyDigit = true) {
    significant = significant || text[i] != '0';
    if (significant) ++integerDigits;
  }
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && IsDigit(text[i]); ++i, anyDigit = true) {
      significant = significant || text[i] != '0';
      if (!significant) ++leadingFractionZeros;
    }
  }
  // One digit on either side of the point is enough: "5." and ".5" pass, while ".", "-" and "e5"
  // fail here.
  if (!anyDigit) return std::nullopt;
  long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    const bool negativeExponent = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    // Rejects "2e" and "2e+", from which a prefix parser would still read the 2.
    if (i == text.size() || !IsDigit(text[i])) return std::nullopt;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      exponent = std::min(exponent * 10 + (text[i] - '0'), 1'000'000'000L);  // saturates
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (i != text.size()) return std::nullopt;
  number.decimalMagnitude = (integerDigits > 0 ? integerDigits : -leadingFractionZeros) + exponent;
  return number;
}

// Converts straight to T, because reading a float by way of double could round twice.
template <typename T>
T ParseBinary(std::string_view text) {
  const std::string_view trimmed = InvariantNumber::TrimBlanks(text);
  std::string_view word = trimmed;
  const bool negativeWord = word.starts_with('-');
  if (word.starts_with('-') || word.starts_with('+')) word.remove_prefix(1);
  // A sign on NaN is accepted and dropped. The short form "inf" matches neither word and then
  // fails in Scan.
  if (EqualsIgnoringCase(word, "nan")) return std::numeric_limits<T>::quiet_NaN();
  if (EqualsIgnoringCase(word, "infinity")) {
    return negativeWord ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
  }
  const std::optional<ScannedNumber> number = Scan(trimmed);
  if (!number) ThrowBadNumber(text);
  T value{};
  // The converter takes a '-' but no '+', so it gets the body without either. Negating at the end
  // also makes "-0" come out as negative zero.
  const auto [end, error] = FloatText::Parse(number->body.data(), number->body.data() + number->body.size(), value);
  if (error == std::errc::result_out_of_range) {
    // The error code does not tell too large from too small, but the magnitude does: "1e400" as a
    // double has 1 + 400 = 401 and becomes infinity, "1e-400" has 1 - 400 = -399 and becomes zero.
    value = number->decimalMagnitude > 0 ? std::numeric_limits<T>::infinity() : T{0};
  } else if (error != std::errc{} || end != number->body.data() + number->body.size()) {
    ThrowBadNumber(text);
  }
  return number->negative ? -value : value;
}

}  // namespace

// The notation is chosen after rounding: 999999999999999.9 rounds to 1.00000000000000e+15 and so
// prints as "1E+15".
std::string InvariantNumber::FormatDouble(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Zero is settled here because the value < 0 test below is false for -0 and would lose its sign.
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  // "d.dddddddddddddde±x", correctly rounded from the exact binary value.
  const std::string text = FloatText::Scientific(std::fabs(value), kSignificantDigits - 1);
  const std::size_t e = text.find('e');
  // One digit before the point and 14 after it fill this buffer exactly.
  char digitBuffer[kSignificantDigits];
  std::size_t digitCount = 0;
  for (char c : text.substr(0, e)) {
    if (c != '.') digitBuffer[digitCount++] = c;
  }
  while (digitCount > 1 && digitBuffer[digitCount - 1] == '0') --digitCount;
  const std::string_view digits(digitBuffer, digitCount);
  int exponent = 0;
  // std::from_chars rejects a leading '+', so that is skipped along with the 'e'; a '-' is left in
  // place to be read.
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);

  std::string out = value < 0 ? "-" : "";
  if (exponent > -5 && exponent < kSignificantDigits) {
    if (exponent < 0) {
      // 0.00012 has digits "12" and exponent -4, so three zeros go between "0." and the digits.
      out.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
      return out;
    }
    const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
    out.append(digits.substr(0, integerDigits));
    // Restores zeros that were stripped but hold a place: 120 has digits "12" and exponent 2,
    // needs three integer digits and gets one '0'.
    if (digits.size() < integerDigits) out.append(integerDigits - digits.size(), '0');
    if (digits.size() > integerDigits) out.append(".").append(digits.substr(integerDigits));
    return out;
  }
  out.append(digits.substr(0, 1));
  if (digits.size() > 1) out.append(".").append(digits.substr(1));
  out.append(exponent < 0 ? "E-" : "E+");
  const int magnitude = std::abs(exponent);
  // Pads the exponent to at least two digits, as in "1E-05"; three-digit ones are written whole.
  if (magnitude < 10) out.push_back('0');
  char exponentBuffer[8];
  const auto exponentEnd = std::to_chars(exponentBuffer, exponentBuffer + sizeof exponentBuffer, magnitude);
  return out.append(exponentBuffer, exponentEnd.ptr);
}

double InvariantNumber::ParseDouble(std::string_view text) { return ParseBinary<double>(text); }

float InvariantNumber::ParseFloat(std::string_view text) { return ParseBinary<float>(text); }

std::int32_t InvariantNumber::ParseInt32(std::string_view text) {
  std::string_view digits = InvariantNumber::TrimBlanks(text);
  const bool negative = digits.starts_with('-');
  if (digits.starts_with('-') || digits.starts_with('+')) digits.remove_prefix(1);
  if (digits.empty()) ThrowBadNumber(text);
  // The negative side reaches one further, so "-2147483648" is accepted and "2147483648" is not.
  const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
  std::int64_t magnitude = 0;
  for (char c : digits) {
    if (!IsDigit(c)) ThrowBadNumber(text);
    magnitude = magnitude * 10 + (c - '0');
    // Checking after each digit keeps the 64-bit magnitude from overflowing, however long the
    // input is.
    if (magnitude > limit) {
      throw FormatError(fmt::format("'{}' is outside the 32-bit integer range", text.substr(0, 40)));
    }
  }
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::string_view InvariantNumber::TrimBlanks(std::string_view text) {
  // The range from '\t' to '\r' also takes in line feed, vertical tab and form feed.
  const auto isBlank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace nibblewick::engine
