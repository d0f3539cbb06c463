// SavedDataRepair.h: the domains of the saved numbers the game plays on, checked where they are
// read. A value outside its domain (a negative price, a NaN speed, a level that wraps) would
// soft-lock or break play; it is salvaged (DataManager::SalvageDamaged) so the reader's default
// applies and the text survives under KEY.corrupt.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "currency/IdleCurrency.h"

namespace nibblewick {

// Amounts the save may hold under a coin key.
enum class CoinDomain : std::uint8_t {
  NotNegative = 0,  // a coin total: zero is a valid balance
  Positive = 1,     // a price: a free upgrade could be bought without end
};

// Salvages the value under key unless it is a coin amount in domain. Returns whether it had to.
bool SalvageDamagedCoinAmount(const std::string& key, CoinDomain domain);

// Salvages the value under key unless it is an int in [lowest, highest]. Returns whether it had to.
bool SalvageWholeNumberOutside(std::string_view key, int lowest, int highest);

// Salvages the value under key unless it is a coin amount equal to expected (within the 15
// digits of the save form). Returns whether it had to.
bool SalvageCoinAmountOtherThan(const std::string& key, const MyCurrency::IdleCurrency& expected);

// Salvages the value under key unless it is the float expected. Returns whether it had to.
bool SalvageNumberOtherThan(std::string_view key, float expected);

}  // namespace nibblewick
