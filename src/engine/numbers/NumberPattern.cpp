// NumberPattern.cpp: one ICU DecimalFormat per pattern and locale, with half-up (away from
// zero) rounding. ICU writes a zero digit where the pattern asks for none, so that case is
// recognised here and written as the empty text.
#include "engine/numbers/NumberPattern.h"

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>

#include <fmt/format.h>

#include "engine/diagnostics/Errors.h"
#include "engine/numbers/NumberLocale.h"

namespace nibblewick::engine {

struct NumberPattern::Impl {
  std::uint64_t generation = 0;
  std::unique_ptr<icu::DecimalFormat> format;
  bool blankZero = false;  // the pattern requires no integer digit
};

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

}  // namespace

NumberPattern::NumberPattern(std::string pattern, std::string literalSuffix)
    : pattern_(std::move(pattern)), literalSuffix_(std::move(literalSuffix)) {}

NumberPattern::~NumberPattern() = default;
NumberPattern::NumberPattern(NumberPattern&&) noexcept = default;
NumberPattern& NumberPattern::operator=(NumberPattern&&) noexcept = default;

const NumberPattern::Impl& NumberPattern::Formatter() const {
  const std::uint64_t generation = NumberLocale::Generation();
  if (impl_ && impl_->generation == generation) return *impl_;
  UErrorCode status = U_ZERO_ERROR;
  auto symbols = std::make_unique<icu::DecimalFormatSymbols>(icu::Locale(NumberLocale::Name().c_str()), status);
  auto format = std::make_unique<icu::DecimalFormat>(icu::UnicodeString::fromUTF8(pattern_), symbols.release(), status);
  if (U_FAILURE(status)) {
    throw ArgumentError(
        fmt::format("number pattern '{}' in locale {}: {}", pattern_, NumberLocale::Name(), u_errorName(status)));
  }
  format->setRoundingMode(icu::DecimalFormat::kRoundHalfUp);
  auto impl = std::make_unique<Impl>();
  impl->generation = generation;
  impl->blankZero = !RequiresIntegerDigit(pattern_);
  if (impl->blankZero) format->setMinimumIntegerDigits(0);
  impl->format = std::move(format);
  impl_ = std::move(impl);
  return *impl_;
}

std::string NumberPattern::Format(double value) const {
  const Impl& impl = Formatter();
  icu::UnicodeString text;
  impl.format->format(value, text);
  std::string out;
  if (!(impl.blankZero && IsRoundedZero(text))) text.toUTF8String(out);
  return out.append(literalSuffix_);
}

std::string NumberPattern::Format(const Decimal& value, int exponent10) const {
  const Impl& impl = Formatter();
  std::string number = value.ToInvariantString();
  if (exponent10 != 0) number += fmt::format("E{}", exponent10);
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString text;
  impl.format->format(icu::StringPiece(number), text, nullptr, status);
  std::string out;
  if (U_FAILURE(status)) return out;
  if (!(impl.blankZero && IsRoundedZero(text))) text.toUTF8String(out);
  return out.append(literalSuffix_);
}

}  // namespace nibblewick::engine
