// The figures of the economy table and chart: median and spread over the seeds, the longest
// wait between purchases, the round tick steps of the chart's axes.
#include <gtest/gtest.h>

#include <vector>

#include "app/economy/EconomyChart.h"
#include "app/economy/Spread.h"
#include "app/economy/WaitClock.h"

namespace nibblewick::app::economy {
namespace {

// Tables of inputs with worked results for three small calculations: SpreadOf, WaitClock and
// TickStep. WaitClock is the only one with state; it is fed frame by frame in time order and asked
// for its longest wait at the end. Each failure prints the input or the name of its case.
struct SpreadCase {
  std::vector<double> figures;
  Spread expected;
};

TEST(SpreadTest, MedianAndRangeOfEveryCount) {
  // No figures give zeros. An even count takes the mean of the middle two: 1, 2, 3, 4 gives 2.5.
  // In the last case adding the two figures before halving would overflow to infinity.
  const SpreadCase cases[] = {
      {{}, {0, 0, 0}},
      {{7}, {7, 7, 7}},
      {{1, 4}, {2.5, 1, 4}},
      {{5, 1, 3}, {3, 1, 5}},
      {{4, 1, 3, 2}, {2.5, 1, 4}},
      {{2, 2, 2, 90}, {2, 2, 90}},  // one outlier moves the range, not the median
      {{-3, 0.5, 10, 2, 2}, {2, -3, 10}},
      {{1.7e308, 1.7e308}, {1.7e308, 1.7e308, 1.7e308}},  // no overflow on the way
  };
  for (const SpreadCase& c : cases) {
    const Spread s = SpreadOf(c.figures);
    EXPECT_DOUBLE_EQ(s.median, c.expected.median) << ::testing::PrintToString(c.figures);
    EXPECT_DOUBLE_EQ(s.min, c.expected.min) << ::testing::PrintToString(c.figures);
    EXPECT_DOUBLE_EQ(s.max, c.expected.max) << ::testing::PrintToString(c.figures);
  }
}

struct Frame {
  double seconds;
  bool purchased;
  bool affordable;
};

struct WaitCase {
  const char* what;
  std::vector<Frame> frames;
  double longest;
};

TEST(WaitClockTest, LongestStretchWithNothingAffordableBetweenPurchases) {
  // A wait counts once something becomes affordable again. In "the longest of several" the waits
  // are 1 to 3, 4 to 10 and 11 to 12 seconds, so 6 wins. A wait still open at the last frame adds
  // nothing, hence 0 for the case that ends at 60.
  const WaitCase cases[] = {
      {"affordable from the start", {{0, false, true}, {1, true, true}}, 0},
      {"the first wait runs from the start",
       {{0, false, false}, {5, false, true}, {5.5, true, false}, {7, false, true}},
       5},
      {"a wait starts at a purchase", {{0, false, true}, {5, true, false}, {9, false, false}, {12, false, true}}, 7},
      {"the longest of several",
       {{0, false, true},
        {1, true, false},
        {3, false, true},
        {4, true, false},
        {10, false, true},
        {11, true, false},
        {12, false, true}},
       6},
      {"affordable again on the purchase's frame", {{0, false, true}, {4, true, true}, {9, false, true}}, 0},
      {"nothing more after the last purchase", {{0, false, true}, {1, true, false}, {60, false, false}}, 0},
      {"a wait that stays affordable does not grow", {{0, false, false}, {2, false, true}, {30, false, true}}, 2},
  };
  for (const WaitCase& c : cases) {
    // A new clock for each case, since the longest wait carries over from frame to frame.
    WaitClock clock;
    for (const Frame& f : c.frames) clock.OnFrame(f.seconds, f.purchased, f.affordable);
    EXPECT_DOUBLE_EQ(clock.Longest(), c.longest) << c.what;
  }
}

TEST(TickStepTest, RoundStepsOfOneTwoOrFive) {
  const struct {
    double largest;
    // The 5 passed below is a wish, not a limit: 98 / 5 = 19.6 becomes 20, while 140 / 5 = 28 also
    // becomes 20 and gives seven steps. A largest value of zero or less gives a step of 1.
    double step;
  } cases[] = {{0, 1}, {-5, 1}, {7, 1}, {10, 2}, {98, 20}, {100, 20}, {140, 20}, {250, 50}, {0.3, 0.05}, {1.2e6, 2e5}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(TickStep(c.largest, 5), c.step) << c.largest;
}

}  // namespace
}  // namespace nibblewick::app::economy
