// ParsedCoinAmounts.cpp: lookups by view, so that a read allocates nothing.
#include "persistence/ParsedCoinAmounts.h"

namespace nibblewick {

// The pointer leads into the map's own entry, so use it before the next Remember or Forget of that
// key.
const MyCurrency::IdleCurrency* ParsedCoinAmounts::Find(std::string_view key) const {
  const auto it = amounts_.find(key);
  // An unknown key and a node emptied by Forget both answer null.
  return it == amounts_.end() || !it->second ? nullptr : &*it->second;
}

void ParsedCoinAmounts::Remember(std::string_view key, const MyCurrency::IdleCurrency& amount) {
  const auto it = amounts_.find(key);
  if (it == amounts_.end()) {
    // Only a key's first amount builds a std::string.
    amounts_.emplace(std::string(key), amount);
  } else {
    it->second = amount;
  }
}

void ParsedCoinAmounts::Forget(std::string_view key) {
  const auto it = amounts_.find(key);
  // Empties the value and leaves the node for Remember to refill.
  if (it != amounts_.end()) it->second.reset();
}

void ParsedCoinAmounts::ForgetAll() {
  for (auto& [key, amount] : amounts_) amount.reset();
}

}  // namespace nibblewick
