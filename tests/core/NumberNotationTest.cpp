// The stored number notation: put in force at start-up, stored when chosen, and a stored value
// that names no notation set aside with a log line while the short form applies.
#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "core/NumberNotation.h"
#include "engine/diagnostics/Log.h"

namespace nibblewick::testing {
namespace {

using MyCurrency::CurrencyNotation;
using MyCurrency::IdleCurrency;

class NumberNotationTest : public StoreTest {
 protected:
  // The notation in force is shared by the whole process and outlives a test. Putting the short
  // form back here, even after a failed expectation, keeps a test that chose another notation from
  // changing the text later tests expect.
  ~NumberNotationTest() override { MyCurrency::UseCurrencyNotation(CurrencyNotation::Short); }
  engine::ScopedLogCapture log_;
};

TEST_F(NumberNotationTest, TheStoredChoiceIsInForceAfterStartUp) {
  EXPECT_EQ(NumberNotation::ApplyStored(), CurrencyNotation::Short) << "nothing stored";
  EXPECT_EQ(IdleCurrency(1234).ToStringInCurrency(), "1.23K");
  DataManager::SetInt(NumberNotation::kKey, 1);
  EXPECT_EQ(NumberNotation::ApplyStored(), CurrencyNotation::Long);
  EXPECT_EQ(IdleCurrency(1234).ToStringInCurrency(), "1.23 Thousand");
  EXPECT_FALSE(DataManager::HasKey(std::string(NumberNotation::kKey) + ".corrupt"));
}

TEST_F(NumberNotationTest, AChoiceIsStoredAndAppliedAtOnce) {
  NumberNotation::Choose(CurrencyNotation::Exponent);
  // The default of -1 is no notation's number, so a choice that was never stored cannot pass as 2,
  // the number of the exponent form.
  EXPECT_EQ(DataManager::GetInt(NumberNotation::kKey, -1), 2);
  EXPECT_EQ(NumberNotation::Current(), CurrencyNotation::Exponent);
  EXPECT_EQ(IdleCurrency(1234).ToStringInCurrency(), "1.23+e3");
}

TEST_F(NumberNotationTest, AStoredValueThatNamesNoNotationIsSetAsideAndTheShortFormUsed) {
  const std::string key(NumberNotation::kKey);
  struct Case {
    const char* label;
    void (*store)(const std::string& key);
  };
  // The numbers 0 to 2 name notations, so 3 is the first past the end. The float 1.0 equals the
  // long form's number but is refused for its type.
  const Case cases[] = {
      {"past the last", [](const std::string& k) { DataManager::SetInt(k, 3); }},
      {"negative", [](const std::string& k) { DataManager::SetInt(k, -1); }},
      {"text", [](const std::string& k) { DataManager::SetString(k, "long"); }},
      {"float", [](const std::string& k) { DataManager::SetFloat(k, 1.0f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    DataManager::DeleteKey(key + ".corrupt");
    // Starting from the long form means the short text below can only come from ApplyStored(), not
    // from the case before. The copy and the log are cleared for the same reason.
    MyCurrency::UseCurrencyNotation(CurrencyNotation::Long);
    log_.Sink().Clear();
    c.store(key);
    EXPECT_EQ(NumberNotation::ApplyStored(), CurrencyNotation::Short);
    EXPECT_EQ(IdleCurrency(1234).ToStringInCurrency(), "1.23K");
    EXPECT_FALSE(DataManager::HasKey(key));
    EXPECT_TRUE(DataManager::HasKey(key + ".corrupt"));
    EXPECT_TRUE(log_.Sink().HasContaining(engine::LogLevel::Error, key));
  }
}

}  // namespace
}  // namespace nibblewick::testing
