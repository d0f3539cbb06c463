// IdleCurrency.cpp: the shared formatter, the save form and the cold paths of IdleCurrency
// (errors, conversion from a dynamically typed object).
#include "currency/IdleCurrency.h"

#include <optional>

#include <fmt/format.h>

#include "currency/IdleCurrencyToShortString.h"
#include "engine/diagnostics/Errors.h"
#include "engine/numbers/InvariantNumber.h"

namespace nibblewick::MyCurrency {
namespace {

std::unique_ptr<IIdleCurrencyFormatter>& SharedFormatter() {
  static std::unique_ptr<IIdleCurrencyFormatter> formatter = std::make_unique<IdleCurrencyToShortString>();
  return formatter;
}

// The save form's mantissa and exponent texts. The separator is the first "-" that is not a
// sign: not at the start and not after an exponent letter. The exponent ends at the next "-"
// after its own optional sign.
struct SaveFormPieces {
  std::string_view mantissa;
  std::string_view exponent;
};

std::optional<SaveFormPieces> SplitSaveForm(std::string_view data) {
  std::size_t separator = std::string_view::npos;
  for (std::size_t i = 1; i < data.size(); ++i) {
    if (data[i] == '-' && data[i - 1] != 'E' && data[i - 1] != 'e') {
      separator = i;
      break;
    }
  }
  if (separator == std::string_view::npos) return std::nullopt;
  const std::string_view rest = data.substr(separator + 1);
  return SaveFormPieces{data.substr(0, separator), rest.substr(0, rest.find('-', 1))};
}

template <typename T>
std::optional<IdleCurrency> IfHolds(const std::any& object) {
  if (const T* value = std::any_cast<T>(&object)) return IdleCurrency(*value);
  return std::nullopt;
}

template <typename... Ts>
std::optional<IdleCurrency> FromAnyOf(const std::any& object) {
  std::optional<IdleCurrency> result;
  ((result = result ? result : IfHolds<Ts>(object)), ...);
  return result;
}

}  // namespace

IIdleCurrencyFormatter& IdleCurrency::currencyFormatter() { return *SharedFormatter(); }

void IdleCurrency::SetcurrencyFormatter(std::unique_ptr<IIdleCurrencyFormatter> formatter) {
  if (!formatter) throw engine::ArgumentError("IdleCurrency: the currency formatter is null");
  SharedFormatter() = std::move(formatter);
}

int IdleCurrency::CompareByDisplayForms(const IdleCurrency& left, const IdleCurrency& right) {
  const DisplayForm l = GetDisplayForm(left);
  const DisplayForm r = GetDisplayForm(right);
  if (l.value == 0) {
    if (r.value == 0) return 0;
    if (r.value < 0) return 1;
  } else if (l.value > 0) {
    if (r.value < 0) return 1;
  } else if (l.value < 0) {
    if (r.value >= 0) return -1;
  }
  if (l.exp != r.exp) return l.exp > r.exp ? 1 : -1;
  return CompareMantissas(l.value, r.value);
}

IdleCurrency IdleCurrency::Format(const IdleCurrency& a) {
  const DisplayForm shown = GetDisplayForm(a);
  if (shown.exp > std::numeric_limits<int>::max()) ThrowExponentOverflow();
  return IdleCurrency(shown.value, static_cast<int>(shown.exp));
}

std::string IdleCurrency::ToStringInCurrency() const { return currencyFormatter().ToReadbleString(*this); }

std::string IdleCurrency::GetAsStringToSave(const IdleCurrency& value) {
  return fmt::format("{}-{}", engine::InvariantNumber::FormatDouble(value.m_value), value.m_exp);
}

IdleCurrency IdleCurrency::FromString(std::string_view data, const IdleCurrency& defaultValue) {
  if (data.find('-') == std::string_view::npos) return defaultValue;
  const std::optional<SaveFormPieces> pieces = SplitSaveForm(data);
  if (!pieces) {
    throw engine::FormatError(fmt::format("IdleCurrency: '{}' has no exponent", data.substr(0, 40)));
  }
  const double mantissa = engine::InvariantNumber::ParseDouble(pieces->mantissa);
  // A non-finite mantissa would poison every later sum; the store's reader falls back instead.
  if (!std::isfinite(mantissa)) {
    throw engine::FormatError(
        fmt::format("IdleCurrency: mantissa '{}' is not a finite number", pieces->mantissa.substr(0, 40)));
  }
  return IdleCurrency(mantissa, engine::InvariantNumber::ParseInt32(pieces->exponent));
}

IdleCurrency IdleCurrency::FromObject(const std::any& object) {
  const std::optional<IdleCurrency> value =
      FromAnyOf<IdleCurrency, bool, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t,
                std::int64_t, std::uint64_t, long long, unsigned long long, char16_t, engine::Decimal, float, double>(
          object);
  if (!value) {
    throw engine::ArgumentError(object.has_value()
                                    ? fmt::format("IdleCurrency: cannot compare with a {}", object.type().name())
                                    : "IdleCurrency: cannot compare with no object");
  }
  return *value;
}

float IdleCurrency::NarrowedToFloat(double value) {
  // Halfway between the largest float and the next power of two: from here IEEE narrowing
  // rounds to infinity, and a cast of such a value would be undefined behaviour.
  constexpr double kFloatOverflow = 0x1.ffffffp127;
  if (std::fabs(value) >= kFloatOverflow) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    return value > 0 ? kInfinity : -kInfinity;
  }
  return static_cast<float>(value);
}

void IdleCurrency::ThrowDivideByZero() { throw engine::DivideByZeroError("IdleCurrency: attempted to divide by zero"); }

void IdleCurrency::ThrowNotFinite() { throw engine::OverflowError("IdleCurrency: the amount is not a finite number"); }

void IdleCurrency::ThrowExponentOverflow() {
  throw engine::OverflowError("IdleCurrency: the power of ten is outside the int range");
}

void IdleCurrency::ThrowConversionOverflow(std::string_view target) {
  throw engine::OverflowError(fmt::format("IdleCurrency: value was either too large or too small for {}", target));
}

}  // namespace nibblewick::MyCurrency
