// IcuPatternFormatter.cpp: the number backend's pattern formatter, one ICU DecimalFormat with
// half-up (away from zero) rounding. ICU writes a zero digit where the pattern asks for none, so
// that case is recognised here and written as the empty text.
#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>

#include <fmt/format.h>

#include "engine/diagnostics/Errors.h"
#include "engine/numbers/NumberBackend.h"

namespace nibblewick::engine::numbers {
namespace {

bool RequiresIntegerDigit(std::string_view pattern) {
  return pattern.substr(0, pattern.find('.')).find('0') != std::string_view::npos;
}

// True when the text holds digits and all of them are zero: the value rounded to zero.
bool IsRoundedZero(const icu::UnicodeString& text) {
  bool anyDigit = false;
  for (int32_t i = 0; i < text.length(); ++i) {
    const int32_t digit = u_charDigitValue(text.charAt(i));
    if (digit > 0) return false;
    anyDigit = anyDigit || digit == 0;
  }
  return anyDigit;
}

class IcuPatternFormatter : public PatternFormatter {
 public:
  IcuPatternFormatter(std::unique_ptr<icu::DecimalFormat> format, bool blankZero)
      : format_(std::move(format)), blankZero_(blankZero) {}

  std::string Format(double value) const override {
    icu::UnicodeString text;
    format_->format(value, text);
    return ToText(text);
  }

  std::string FormatDecimal(std::string_view invariantNumber) const override {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString text;
    format_->format(icu::StringPiece(invariantNumber.data(), static_cast<int32_t>(invariantNumber.size())), text,
                    nullptr, status);
    return U_FAILURE(status) ? std::string() : ToText(text);
  }

 private:
  std::string ToText(const icu::UnicodeString& text) const {
    std::string out;
    if (!(blankZero_ && IsRoundedZero(text))) text.toUTF8String(out);
    return out;
  }

  std::unique_ptr<icu::DecimalFormat> format_;
  bool blankZero_;  // the pattern requires no integer digit
};

}  // namespace

std::unique_ptr<PatternFormatter> MakePatternFormatter(const std::string& pattern, const std::string& locale) {
  UErrorCode status = U_ZERO_ERROR;
  auto symbols = std::make_unique<icu::DecimalFormatSymbols>(icu::Locale(locale.c_str()), status);
  auto format = std::make_unique<icu::DecimalFormat>(icu::UnicodeString::fromUTF8(pattern), symbols.release(), status);
  if (U_FAILURE(status)) {
    throw ArgumentError(fmt::format("number pattern '{}' in locale {}: {}", pattern, locale, u_errorName(status)));
  }
  format->setRoundingMode(icu::DecimalFormat::kRoundHalfUp);
  const bool blankZero = !RequiresIntegerDigit(pattern);
  if (blankZero) format->setMinimumIntegerDigits(0);
  return std::make_unique<IcuPatternFormatter>(std::move(format), blankZero);
}

}  // namespace nibblewick::engine::numbers
