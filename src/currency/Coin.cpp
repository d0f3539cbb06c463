// Coin.cpp: the conversions that fall back to MAX_LIMIT, and the coin's texts.
#include "currency/Coin.h"

#include "currency/CurrencyConverter.h"
#include "engine/diagnostics/Errors.h"
#include "engine/numbers/NumberLocale.h"

namespace nibblewick::MyCurrency {

// Does the coin's arithmetic on the decimal and produces its texts. Each updating method passes
// its conversion and operation to Update as one callable, and Update stores either the result or
// this ceiling. The texts only read the amount.
const engine::Decimal Coin::MAX_LIMIT = engine::Decimal::FromFloat(1e27F);

// The template can be defined here because it is private and called only from this file.
template <typename Compute>
Coin& Coin::Update(Compute compute) {
  try {
    // The assignment happens after compute returns, so the callable still reads the old amount.
    m_value = compute();
  } catch (const engine::Error&) {
    m_value = MAX_LIMIT;
  }
  return *this;
}

Coin::Coin(double value) {
  // The conversion sits inside the callable so that Update catches its error too; done outside, it
  // would reach the caller.
  Update([&] { return engine::Decimal::FromDouble(value); });
}

Coin& Coin::Add(float coin) {
  return Update([&] { return m_value + engine::Decimal::FromFloat(coin); });
}

Coin& Coin::Add(double coin) {
  return Update([&] { return m_value + engine::Decimal::FromDouble(coin); });
}

Coin& Coin::Add(const engine::Decimal& coin) {
  return Update([&] { return m_value + coin; });
}

Coin& Coin::Subtract(float coin) {
  return Update([&] { return m_value - engine::Decimal::FromFloat(coin); });
}

Coin& Coin::Subtract(double coin) {
  return Update([&] { return m_value - engine::Decimal::FromDouble(coin); });
}

Coin& Coin::Subtract(const engine::Decimal& coin) {
  return Update([&] { return m_value - coin; });
}

Coin& Coin::Multiply(const engine::Decimal& mul) {
  return Update([&] { return m_value * mul; });
}

Coin& Coin::Multiply(float mul) {
  return Update([&] { return m_value * engine::Decimal::FromFloat(mul); });
}

const Coin& Coin::CoinFrom(const std::any& obj) {
  // The pointer form of any_cast gives null on another type instead of throwing std::bad_any_cast.
  // The returned reference points into obj and lives no longer than it does.
  const Coin* coin = std::any_cast<Coin>(&obj);
  if (coin == nullptr) throw engine::InvalidCastError("Coin: the object must be a Coin");
  return *coin;
}

std::string Coin::ToString() const { return engine::NumberLocale::Localize(m_value.ToInvariantString()); }

std::string Coin::ToStringInCurrency() const { return CurrencyConverter::FormatNumberCurrency(m_value); }

std::string Coin::ToPercentage() const { return CurrencyConverter::ToPercentage(m_value); }

}  // namespace nibblewick::MyCurrency
