// NumberNotation.h: the player's choice of how amounts are written, kept in the preferences
// store under "number_notation" (0 short, 1 long, 2 exponent; absent: short) and put in force
// through the shared currency formatter.
#pragma once

#include <string_view>

#include "currency/CurrencyNotation.h"
#include "persistence/IntDatabaseProperty.h"

namespace nibblewick::NumberNotation {

inline constexpr std::string_view kKey = "number_notation";

// The stored choice, created at first use over the installed store.
IntDatabaseProperty& Property();
// The stored choice; the short form when none or no notation is stored.
MyCurrency::CurrencyNotation Current();
// Puts the stored choice in force; a stored value that names no notation is set aside as
// KEY.corrupt (logged) and the short form used. Called at start-up, before the first screen.
MyCurrency::CurrencyNotation ApplyStored();
// Stores notation and puts it in force.
void Choose(MyCurrency::CurrencyNotation notation);

}  // namespace nibblewick::NumberNotation
