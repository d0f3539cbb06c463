// ParsedCoinAmounts.h: the coin amounts DataManager has parsed, by key, so that a read of an
// amount that has not changed neither copies its text out of the store nor parses it again (the
// gameplay screen reads the running total on every refresh of its buttons). An entry is only as
// good as DataManager's view of the store; DataManager forgets an entry before any write to its
// key, and all of them wherever the store may have changed behind its back. Main thread only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "currency/IdleCurrency.h"

namespace nibblewick {

class ParsedCoinAmounts {
 public:
  // The amount remembered under key; null when none is.
  const MyCurrency::IdleCurrency* Find(std::string_view key) const;
  void Remember(std::string_view key, const MyCurrency::IdleCurrency& amount);
  void Forget(std::string_view key);
  void ForgetAll();

 private:
  // A forgotten amount keeps its key's node, so that remembering it again allocates nothing.
  std::map<std::string, std::optional<MyCurrency::IdleCurrency>, std::less<>> amounts_;
};

}  // namespace nibblewick
