// SavedDataRepair.h: protection of start-up against damaged saves. A coin amount whose saved
// text no longer parses would make every read raise, and so every start of the game fail;
// the reader of saved data calls this first for each coin key it is about to use.
#pragma once

#include <string>

namespace nibblewick {

// When the text under key does not parse as a coin amount: logs an error naming the key and
// the text, keeps the text under key + ".corrupt" and deletes key, so the default applies.
// Returns whether it had to.
bool SalvageUnreadableCoinAmount(const std::string& key);

}  // namespace nibblewick
