// Coin.h: a coin amount on the exact 128-bit decimal, with a ceiling of 10^27. Its methods
// never raise: a failed conversion or an overflowing result becomes MAX_LIMIT. The + and -
// operators do raise. CurrencyConverter writes and parses its texts.
#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <string>

#include "engine/numbers/Decimal.h"

namespace nibblewick::MyCurrency {

class Coin {
 public:
  // 10^27, made from the float 1e27 as the amounts always were.
  static const engine::Decimal MAX_LIMIT;

  Coin() = default;
  explicit Coin(const engine::Decimal& value) : m_value(value) {}
  explicit Coin(int value) : m_value(value) {}
  explicit Coin(std::int64_t value) : m_value(value) {}
  // MAX_LIMIT when the double is not finite or outside the decimal range.
  explicit Coin(double value);

  const engine::Decimal& Value() const { return m_value; }

  // Each updates this coin and returns it; MAX_LIMIT when the operand does not convert or the
  // result overflows (also below the smallest decimal). Results are not clamped otherwise.
  Coin& Add(float coin);
  Coin& Add(double coin);
  Coin& Add(int coin) { return Add(engine::Decimal(coin)); }
  Coin& Add(std::int64_t coin) { return Add(engine::Decimal(coin)); }
  Coin& Add(const Coin& coin) { return Add(coin.m_value); }
  Coin& Add(const engine::Decimal& coin);
  Coin& Subtract(float coin);
  Coin& Subtract(double coin);
  Coin& Subtract(int coin) { return Subtract(engine::Decimal(coin)); }
  Coin& Subtract(std::int64_t coin) { return Subtract(engine::Decimal(coin)); }
  Coin& Subtract(const Coin& coin) { return Subtract(coin.m_value); }
  Coin& Subtract(const engine::Decimal& coin);
  Coin& Multiply(std::int64_t mul) { return Multiply(engine::Decimal(mul)); }
  Coin& Multiply(const engine::Decimal& mul);
  Coin& Multiply(const Coin& mul) { return Multiply(mul.m_value); }
  Coin& Multiply(int mul) { return Multiply(engine::Decimal(mul)); }
  Coin& Multiply(float mul);
  void ResetValue() { m_value = engine::Decimal(0); }

  int CompareTo(const Coin& other) const { return engine::Decimal::Compare(m_value, other.m_value); }
  // engine::InvalidCastError unless `obj` holds a Coin.
  template <typename Object>
  requires std::same_as<Object, std::any>
  int CompareTo(const Object& obj) const { return CompareTo(CoinFrom(obj)); }
  bool Equals(const Coin& other) const { return m_value == other.m_value; }
  std::size_t GetHashCode() const { return m_value.GetHashCode(); }

  // The decimal with all its digits, in the current locale ("15,50" in de_DE).
  std::string ToString() const;
  // The short text: "12.35k", "1.5SP", "9,999".
  std::string ToStringInCurrency() const;
  // At most two decimals and a percent sign; the number is not scaled: 12.5 gives "12.5%".
  std::string ToPercentage() const;

  // engine::OverflowError when the result does not fit the decimal.
  friend Coin operator+(const Coin& a, const Coin& b) { return Coin(a.m_value + b.m_value); }
  friend Coin operator-(const Coin& a, const Coin& b) { return Coin(a.m_value - b.m_value); }
  friend bool operator==(const Coin& a, const Coin& b) { return a.m_value == b.m_value; }
  friend auto operator<=>(const Coin& a, const Coin& b) { return a.m_value <=> b.m_value; }

 private:
  // Runs one update; any engine error on the way leaves MAX_LIMIT.
  template <typename Compute>
  Coin& Update(Compute compute);
  static const Coin& CoinFrom(const std::any& obj);

  engine::Decimal m_value;
};

}  // namespace nibblewick::MyCurrency

template <>
struct std::hash<nibblewick::MyCurrency::Coin> {
  std::size_t operator()(const nibblewick::MyCurrency::Coin& coin) const noexcept { return coin.GetHashCode(); }
};
