// NumberPattern.cpp: the pattern's formatter from the linked number backend, rebuilt when the
// locale changes, and the literal suffix.
#include "engine/numbers/NumberPattern.h"

#include <fmt/format.h>

#include "engine/numbers/NumberBackend.h"
#include "engine/numbers/NumberLocale.h"

namespace nibblewick::engine {

struct NumberPattern::Impl {
  std::uint64_t generation = 0;
  std::unique_ptr<numbers::PatternFormatter> formatter;
};

NumberPattern::NumberPattern(std::string pattern, std::string literalSuffix)
    : pattern_(std::move(pattern)), literalSuffix_(std::move(literalSuffix)) {}

NumberPattern::~NumberPattern() = default;
NumberPattern::NumberPattern(NumberPattern&&) noexcept = default;
NumberPattern& NumberPattern::operator=(NumberPattern&&) noexcept = default;

const NumberPattern::Impl& NumberPattern::Formatter() const {
  const std::uint64_t generation = NumberLocale::Generation();
  if (impl_ && impl_->generation == generation) return *impl_;
  auto impl = std::make_unique<Impl>();
  impl->generation = generation;
  impl->formatter = numbers::MakePatternFormatter(pattern_, NumberLocale::Name());
  impl_ = std::move(impl);
  return *impl_;
}

std::string NumberPattern::Format(double value) const { return Formatter().formatter->Format(value) + literalSuffix_; }

std::string NumberPattern::Format(const Decimal& value, int exponent10) const {
  std::string number = value.ToInvariantString();
  if (exponent10 != 0) number += fmt::format("E{}", exponent10);
  return Formatter().formatter->FormatDecimal(number) + literalSuffix_;
}

}  // namespace nibblewick::engine
