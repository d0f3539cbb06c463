// NumberPattern.cpp: one backend formatter per pattern and locale, rebuilt when the locale
// changes, and the literal suffix.
#include "engine/numbers/NumberPattern.h"

#include <mutex>

#include <fmt/format.h>

#include "engine/numbers/NumberBackend.h"
#include "engine/numbers/NumberLocale.h"

namespace nibblewick::engine {
namespace {

// NOTE: the game's patterns are built once per process and shared by every run, and the economy
// command plays its runs on several threads: the backend formatter is built lazily and a backend
// object (ICU's) must not format on two threads at once, so both happen under this lock.
std::mutex& FormattingLock() {
  static std::mutex lock;
  return lock;
}

}  // namespace

struct NumberPattern::Impl {
  std::uint64_t generation = 0;
  std::unique_ptr<numbers::PatternFormatter> format;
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
  impl->format = numbers::MakePatternFormatter(pattern_, NumberLocale::Name());
  impl->generation = generation;
  impl_ = std::move(impl);
  return *impl_;
}

std::string NumberPattern::Format(double value) const {
  const std::lock_guard lock(FormattingLock());
  return Formatter().format->Format(value).append(literalSuffix_);
}

std::string NumberPattern::Format(const Decimal& value, int exponent10) const {
  std::string number = value.ToInvariantString();
  if (exponent10 != 0) number += fmt::format("E{}", exponent10);
  const std::lock_guard lock(FormattingLock());
  const Impl& impl = Formatter();
  return impl.format->FormatDecimal(number).append(literalSuffix_);
}

}  // namespace nibblewick::engine
