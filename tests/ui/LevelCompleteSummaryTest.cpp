// LevelCompleteSummaryTest.cpp: the level-complete panel's coins earned and time played, and its
// celebration, on the game scene's real UI.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "GameUiFixture.h"
#include "ui/LevelCompleteSummary.h"

namespace nibblewick::testing {
namespace {

using MyCurrency::IdleCurrency;

// Feeds coin totals to the gameplay screen and checks what the level-complete panel makes of them.
// OnCoinUpdate reports running totals, from which the summary adds up the rises, and StartGame
// begins that sum again. OnGameFinished opens the panel, where the coins count up from 0 while
// confetti bursts behind the card. Timing matters, so the tests step through the count with
// Seconds.
int ConfettiPieces(const engine::GameObject& layer) {
  int pieces = 0;
  for (int i = 0; i < layer.ChildCount(); ++i)
    pieces += layer.Child(i).Name() == "Confetti" && !layer.Child(i).IsDestroyed();
  return pieces;
}

// Where child stands among its parent's children: later ones draw over earlier ones.
int DrawOrder(const engine::GameObject& child) {
  // The child must have a parent, since the pointer is used unchecked.
  const engine::GameObject& parent = *child.Parent();
  for (int i = 0; i < parent.ChildCount(); ++i) {
    if (&parent.Child(i) == &child) return i;
  }
  return -1;
}

TEST_F(GameUiTest, LevelCompletePanelShowsTheLevelsEarningsAndPlayTimeAndCelebrates) {
  Bind();
  // The first total is only the starting point. The rises are 200 (100 to 300) and 150 (250 to
  // 400), and the drop to 250 is not subtracted, so 350 is earned.
  for (double total : {100.0, 300.0, 250.0, 400.0}) Screen().OnCoinUpdate(IdleCurrency(total));  // 250: a purchase
  Seconds(65.2);
  Screen().OnGameFinished(info);
  LevelCompleteSummary& summary = *Screen().levelSummary;
  const engine::Vector2 half = summary.card->SizeDelta() * 0.5f;
  for (int i = 0; i < summary.confettiLayer->ChildCount(); ++i) {
    const engine::Vector2 at =
        static_cast<engine::RectTransform&>(summary.confettiLayer->Child(i).transform()).AnchoredPosition() -
        summary.card->AnchoredPosition();
    // Reaching the rim on one axis is enough, within 1 unit.
    EXPECT_TRUE(std::abs(at.x) >= half.x - 1 || std::abs(at.y) >= half.y - 1)
        << "confetti starts at the card's rim, not over its rows: " << at.x << "," << at.y;
  }
  EXPECT_EQ(summary.coinsText->GetText(), IdleCurrency::Zero().ToStringInCurrency()) << "the count starts at 0";
  Seconds(LevelCompleteSummary::kCountUpSeconds / 2);
  const std::string halfway = summary.coinsText->GetText();
  EXPECT_NE(halfway, IdleCurrency::Zero().ToStringInCurrency());
  EXPECT_NE(halfway, IdleCurrency(350.0).ToStringInCurrency());
  Seconds(LevelCompleteSummary::kCountUpSeconds / 2 + 0.1);
  EXPECT_EQ(summary.coinsText->GetText(), IdleCurrency(350.0).ToStringInCurrency());
  EXPECT_EQ(summary.timeText->GetText(), "1:05");
  const engine::GameObject& confetti = *summary.confettiLayer;
  EXPECT_GT(ConfettiPieces(confetti), 0);
  // Draw order can be compared only between siblings.
  ASSERT_EQ(confetti.Parent(), summary.card->gameObject().Parent());
  EXPECT_LT(DrawOrder(confetti), DrawOrder(summary.card->gameObject())) << "the burst never covers the card's rows";
  Seconds(1.0);
  EXPECT_EQ(ConfettiPieces(confetti), 0) << "the burst clears itself";
  EXPECT_FLOAT_EQ(summary.card->LocalScale().x, 1);
}

TEST_F(GameUiTest, EarningsStartAgainWithEachMiniGame) {
  Bind();
  Screen().OnCoinUpdate(IdleCurrency(100.0));
  Screen().OnCoinUpdate(IdleCurrency(900.0));
  Screen().StartGame(info);
  // After the restart, 5 is a new starting point and 7 adds 2. The 800 from the first game must be
  // gone.
  Screen().OnCoinUpdate(IdleCurrency(5.0));
  Screen().OnCoinUpdate(IdleCurrency(7.0));
  EXPECT_EQ(Screen().levelSummary->CoinsEarned().ToStringInCurrency(), IdleCurrency(2.0).ToStringInCurrency());
}

// A developer's grant raises the total but is no earning; a reward in the same rise still is.
TEST_F(GameUiTest, GrantedCoinsAreNotCountedAsEarned) {
  Bind();
  Screen().OnCoinUpdate(IdleCurrency(100.0));
  ui.uiHandler->NoteCoinsNotEarned(IdleCurrency(1000.0));
  Screen().OnCoinUpdate(IdleCurrency(1100.0));  // the grant
  Screen().OnCoinUpdate(IdleCurrency(1150.0));  // a reward
  ui.uiHandler->NoteCoinsNotEarned(IdleCurrency(500.0));
  // The rise is 510, of which 500 was announced as a grant, leaving 10. With the 50 from before,
  // that makes 60.
  Screen().OnCoinUpdate(IdleCurrency(1660.0));  // the grant and a reward of 10 in one rise
  EXPECT_EQ(Screen().levelSummary->CoinsEarned().ToStringInCurrency(), IdleCurrency(60.0).ToStringInCurrency());
}

TEST(LevelCompleteSummary, PlayTimeReadsAsMinutesAndSeconds) {
  struct Case {
    double seconds;
    const char* text;
  };
  // Fractions are cut off, so 59.99 stays at 0:59. Hours appear only when needed: 3723 is 3600 + 2
  // * 60 + 3. A negative time reads as zero.
  for (const Case& c : {Case{0, "0:00"}, Case{59.99, "0:59"}, Case{65, "1:05"}, Case{3599, "59:59"},
                        Case{3723, "1:02:03"}, Case{-3, "0:00"}}) {
    EXPECT_EQ(LevelCompleteSummary::PlayTimeText(c.seconds), c.text) << c.seconds;
  }
}

}  // namespace
}  // namespace nibblewick::testing
