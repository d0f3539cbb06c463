// IdleCurrencyToLongString.cpp: the name tables and the long form.
#include "currency/IdleCurrencyToLongString.h"

#include <fmt/format.h>

namespace nibblewick::MyCurrency {

// Builds amount texts with English magnitude names by turning a decimal exponent into an index
// into one of two name tables. The constructor fills both tables in ascending order, one name per
// power of 1000, and Formater finds a name purely by position, so inserting, dropping or swapping
// an entry would misname the amounts from there on. Formater takes a number and exponent from
// GetDisplayForm, writes the number once, then appends a name or, past the last table entry, the
// exponent itself.
IdleCurrencyToLongString::IdleCurrencyToLongString()
    : PremitiveSuffixes{"Thousand", "Million", "Billion", "Trillion"},
      FutureSuffixes{"Quadrillion",
                     "Quintillion",
                     "Sextillion",
                     "Septillion",
                     "Octillion",
                     "Nonillion",
                     "Decillion",
                     "Undecillion",
                     "Duodecillion",
                     "Tredecillion",
                     "Quattuordecillion",
                     "Quindecillion",
                     "Sexdecillion",
                     "Septendecillion",
                     "Octodecillion",
                     "Novemdecillion",
                     "Vigintillion",
                     "Unvigintillion",
                     "Duovigintillion",
                     "Trevigintillion",
                     "Quattuorvigintillion",
                     "Quinvigintillion",
                     "Sexvigintillion",
                     "Septenvigintillion",
                     "Octovigintillion",
                     "Novemvigintillion",
                     "Trigintillion",
                     "Untrigintillion",
                     "Duotrigintillion",
                     "Tretrigintillion",
                     "Quattuortrigintillion",
                     "Quintrigintillion",
                     "Sextrigintillion",
                     "Septentrigintillion",
                     "Octotrigintillion",
                     "Novemtrigintillion",
                     "Quadragintillion",
                     "Unquadragintillion",
                     "Duoquadragintillion",
                     "Trequadragintillion",
                     "Quattuorquadragintillion",
                     "Quinquadragintillion",
                     "Sexquadragintillion",
                     "Septenquadragintillion",
                     "Octaquadragintillion",
                     "Novemquadragintillion",
                     "Quinragintillion",
                     "Unquinquagintillion",
                     "Duoquinquagintillion",
                     "Trequinquagintillion",
                     "Quattuorquinquagintillion",
                     "Quinquinquagintillion",
                     "Sexquinquagintillion",
                     "Septenquinquagintillion",
                     "Octoquinquagintillion",
                     "Novemquinquagintillion",
                     "Sexagintillion",
                     "Unsexagintillion",
                     "Duosexagintillion",
                     "Tresexagintillion",
                     "Quattuorsexagintillion",
                     "Quinsexagintillion",
                     "Sexsexagintillion",
                     "Septsexagintillion",
                     "Octosexagintillion",
                     "Novemsexagintillion",
                     "Septuagintillion",
                     "Unseptuagintillion",
                     "Duoseptuagintillion",
                     "Treseptuagintillion",
                     "Quattuorseptuagintillion",
                     "Quinseptuagintillion",
                     "Sexseptuagintillion",
                     "Septseptuagintillion",
                     "Octoseptuagintillion",
                     "Novemseptuagintillion"} {}

// The exponent tests run in ascending order and each returns, so every table lookup can rely on
// the lower bound set by the test before it.
std::string IdleCurrencyToLongString::Formater(const IdleCurrency& idleCurrency) const {
  const IdleCurrency::DisplayForm shown = IdleCurrency::GetDisplayForm(idleCurrency);
  // Leaves before the exponent is looked at, so an amount shown as zero never carries a magnitude
  // name.
  if (IsShownAsZero(shown)) return "0";
  const std::int64_t e = shown.exp;
  std::string text = twoDecimals_.Format(shown.value);
  // Besides leaving small amounts without a name, this keeps the next index from going negative:
  // an exponent of 0 would give 0 / 3 - 1 = -1, which the cast turns into a huge index.
  if (e < 3) return text;
  // Exponent 3 gives index 0 (Thousand) and 12 gives 3 (Trillion); integer division rounds down,
  // so 14 still gives 3, the last entry.
  if (e <= 14) return text.append(" ").append(PremitiveSuffixes[static_cast<std::size_t>(e / 3 - 1)]);
  // Exponent 15 gives index 0 (Quadrillion) and 240 gives 75, the last of the 76 names. The limit
  // must move together with the table size.
  if (e <= 240) return text.append(" ").append(FutureSuffixes[static_cast<std::size_t>((e - 15) / 3)]);
  // From 241 on there is no name, so the exponent follows without a space: text "1.5" with
  // exponent 243 becomes "1.5+e243".
  return fmt::format("{}+e{}", text, e);
}

}  // namespace nibblewick::MyCurrency
