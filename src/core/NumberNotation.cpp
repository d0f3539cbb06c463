// NumberNotation.cpp
#include "core/NumberNotation.h"

#include <string>

#include "core/SavedDataRepair.h"

namespace nibblewick::NumberNotation {
namespace {

using MyCurrency::CurrencyNotation;

constexpr int kLast = MyCurrency::kCurrencyNotationCount - 1;

}  // namespace

IntDatabaseProperty& Property() {
  static IntDatabaseProperty property(std::string(kKey), static_cast<int>(CurrencyNotation::Short));
  return property;
}

CurrencyNotation Current() {
  const int stored = Property().Value();
  // The range is tested before the cast, so a stored 3 reads as Short even where ApplyStored() has
  // not run.
  return stored >= 0 && stored <= kLast ? static_cast<CurrencyNotation>(stored) : CurrencyNotation::Short;
}

CurrencyNotation ApplyStored() {
  SalvageWholeNumberOutside(kKey, 0, kLast);
  const CurrencyNotation notation = Current();
  MyCurrency::UseCurrencyNotation(notation);
  return notation;
}

void Choose(CurrencyNotation notation) {
  MyCurrency::UseCurrencyNotation(notation);
  Property().SetValue(static_cast<int>(notation));
}

}  // namespace nibblewick::NumberNotation
