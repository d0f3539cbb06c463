// FloatText.cpp: fmt gives the shortest round-trip digits of a float (its default format) and
// correctly rounded scientific digits; the layout between fixed and scientific notation is
// chosen here by the standard's rule. fast_float parses; the range errors are found here.
#include "engine/numbers/FloatText.h"

#include <cmath>
#include <string_view>

#include <fast_float/fast_float.h>
#include <fmt/format.h>

namespace nibblewick::engine::FloatText {
namespace {

// A finite, non-zero value as 0.digits × 10^point, digits without leading or trailing zeros.
struct DecimalDigits {
  std::string digits;
  int point = 0;
};

// Reads fmt's text of a positive value ("123.45", "0.0012", "1.5e+20") into its digits.
DecimalDigits DigitsOf(std::string_view text) {
  DecimalDigits out;
  const std::size_t e = text.find('e');
  const std::string_view mantissa = text.substr(0, e);
  int exponent = 0;
  if (e != std::string_view::npos) {
    const std::string_view exponentText = text.substr(e + (text[e + 1] == '+' ? 2 : 1));
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
  }
  const std::size_t dot = mantissa.find('.');
  out.point = static_cast<int>(dot == std::string_view::npos ? mantissa.size() : dot) + exponent;
  for (char c : mantissa) {
    if (c == '.') continue;
    if (c == '0' && out.digits.empty()) {
      --out.point;
      continue;
    }
    out.digits.push_back(c);
  }
  while (out.digits.back() == '0') out.digits.pop_back();
  return out;
}

std::string ExponentText(int exponent) {
  return fmt::format("e{}{:02}", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
}

std::string ScientificLayout(const DecimalDigits& d) {
  std::string out = d.digits.substr(0, 1);
  if (d.digits.size() > 1) out.append(".").append(d.digits, 1);
  return out + ExponentText(d.point - 1);
}

// Fixed notation of the same digits; an integer longer than its shortest digits is written
// with its exact digits, not with padding zeros.
std::string FixedLayout(const DecimalDigits& d, float value) {
  const int n = static_cast<int>(d.digits.size());
  if (d.point <= 0) return "0." + std::string(static_cast<std::size_t>(-d.point), '0') + d.digits;
  if (d.point >= n) return fmt::format("{:.0f}", static_cast<double>(value));
  return d.digits.substr(0, static_cast<std::size_t>(d.point)) + "." +
         d.digits.substr(static_cast<std::size_t>(d.point));
}

std::size_t FixedLength(const DecimalDigits& d) {
  const int n = static_cast<int>(d.digits.size());
  const int length = d.point <= 0 ? 2 - d.point + n : (d.point >= n ? d.point : n + 1);
  return static_cast<std::size_t>(length);
}

// True when the number text [first, end) has a non-zero digit before its exponent.
bool HasNonZeroDigit(const char* first, const char* end) {
  for (const char* c = first; c != end && *c != 'e' && *c != 'E'; ++c) {
    if (*c >= '1' && *c <= '9') return true;
  }
  return false;
}

// fast_float rounds an overflow to infinity and an underflow to zero without a word; the
// standard reports both as out of range and leaves the value alone, and so does this.
template <typename T>
std::from_chars_result FromFastFloat(const char* first, const char* last, T& value) {
  T read{};
  const fast_float::from_chars_result result = fast_float::from_chars(first, last, read);
  if (result.ec != std::errc{}) return {result.ptr, result.ec};
  const char* digits = first + (*first == '-' ? 1 : 0);
  const bool infinityWord = *digits == 'i' || *digits == 'I';
  if ((std::isinf(read) && !infinityWord) || (read == 0 && HasNonZeroDigit(digits, result.ptr))) {
    return {result.ptr, std::errc::result_out_of_range};
  }
  value = read;
  return {result.ptr, result.ec};
}

}  // namespace

std::string Shortest(float value) {
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isnan(value)) return sign + "nan";
  if (std::isinf(value)) return sign + "inf";
  if (value == 0) return sign + "0";
  const float magnitude = std::fabs(value);
  const DecimalDigits d = DigitsOf(fmt::format("{}", magnitude));
  const std::string scientific = ScientificLayout(d);
  return sign + (scientific.size() < FixedLength(d) ? scientific : FixedLayout(d, magnitude));
}

std::string Scientific(double value, int fractionDigits) { return fmt::format("{:.{}e}", value, fractionDigits); }

std::from_chars_result Parse(const char* first, const char* last, double& value) {
  return FromFastFloat(first, last, value);
}

std::from_chars_result Parse(const char* first, const char* last, float& value) {
  return FromFastFloat(first, last, value);
}

}  // namespace nibblewick::engine::FloatText
