// The three notations by name and the switch of the shared formatter between them: every
// ToStringInCurrency() follows the one in force.
#include <gtest/gtest.h>

#include "CurrencyTestSupport.h"
#include "currency/CurrencyNotation.h"

namespace nibblewick::MyCurrency {
namespace {

class CurrencyNotationTest : public ::testing::Test {
 protected:
  // The formatter being switched is shared by every amount, so the short form is put back for the
  // tests that follow.
  ~CurrencyNotationTest() override { UseCurrencyNotation(CurrencyNotation::Short); }
};

TEST_F(CurrencyNotationTest, EachNotationWritesEveryAmountInItsForm) {
  struct Case {
    CurrencyNotation notation;
    const char* name;
    const char* thousands;    // 1234
    const char* quadrillion;  // 10^15
    const char* small;        // 500
  };
  // Amounts under a thousand have no unit to name, so 500 reads the same in all three forms.
  const Case cases[] = {
      {CurrencyNotation::Short, "short", "1.23K", "1aa", "500"},
      {CurrencyNotation::Long, "long", "1.23 Thousand", "1 Quadrillion", "500"},
      {CurrencyNotation::Exponent, "exponent", "1.23+e3", "1+e15", "500"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseCurrencyNotation(c.notation);
    EXPECT_EQ(CurrencyNotationName(c.notation), c.name);
    EXPECT_EQ(IdleCurrency(1234).ToStringInCurrency(), c.thousands);
    // The amount is 0.1 × 10^16 = 10^15, given as mantissa and exponent.
    EXPECT_EQ(IdleCurrency(0.1, 16).ToStringInCurrency(), c.quadrillion);
    EXPECT_EQ(IdleCurrency(500).ToStringInCurrency(), c.small);
    // A formatter made directly for a notation must write the same text as the shared one after
    // the switch.
    EXPECT_EQ(MakeCurrencyFormatter(c.notation)->ToReadbleString(IdleCurrency(1234)), c.thousands);
  }
}

TEST_F(CurrencyNotationTest, NextStepsThroughAllThreeAndWraps) {
  EXPECT_EQ(NextCurrencyNotation(CurrencyNotation::Short), CurrencyNotation::Long);
  EXPECT_EQ(NextCurrencyNotation(CurrencyNotation::Long), CurrencyNotation::Exponent);
  // The last notation leads back to the first, so repeated steps reach every notation from any
  // start.
  EXPECT_EQ(NextCurrencyNotation(CurrencyNotation::Exponent), CurrencyNotation::Short);
}

}  // namespace
}  // namespace nibblewick::MyCurrency
