// The settings panel's number notation: each tap moves to the next of the three, stores it and
// writes the coin total and the prices on screen again in it.
#include <gtest/gtest.h>

#include "GameUiFixture.h"
#include "core/NumberNotation.h"

namespace nibblewick::testing {
namespace {

using MyCurrency::CurrencyNotation;

class NotationSettingTest : public GameUiTest {
 protected:
  ~NotationSettingTest() override { MyCurrency::UseCurrencyNotation(CurrencyNotation::Short); }
};

TEST_F(NotationSettingTest, EachTapStoresTheNextNotationAndRewritesTheAmountsOnScreen) {
  Bind();
  SetCoins(12345);
  Settings().Display();
  Frames(1);
  EXPECT_EQ(Settings().notationText->GetText(), "1.23K");
  struct Step {
    int stored;
    const char* sample;
    const char* cash;
    const char* hungerPrice;  // the second row's, 1000
  };
  const Step steps[] = {{1, "1.23 Thousand", "12.35 Thousand", "1 Thousand"},
                        {2, "1.23+e3", "12.35+e3", "1+e3"},
                        {0, "1.23K", "12.35K", "1K"}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.sample);
    Tap(*Settings().notationBtn);
    EXPECT_EQ(DataManager::GetInt(NumberNotation::kKey, -1), step.stored);
    EXPECT_EQ(Settings().notationText->GetText(), step.sample);
    EXPECT_EQ(Screen().cashText->GetText(), step.cash);
    EXPECT_EQ(Screen().hungerBtn->costText->GetText(), step.hungerPrice);
  }
}

TEST_F(NotationSettingTest, OpeningThePanelShowsTheNotationInForce) {
  NumberNotation::Choose(CurrencyNotation::Long);
  Settings().Display();
  Frames(1);
  EXPECT_EQ(Settings().notationText->GetText(), "1.23 Thousand");
}

}  // namespace
}  // namespace nibblewick::testing
