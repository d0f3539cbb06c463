// Reproducibility and ranges of the seeded random service.
#include <gtest/gtest.h>

#include "engine/numbers/Random.h"

namespace nibblewick::engine {
namespace {

// Checks that equal seeds give equal draws and different seeds diverge, then samples the range and
// circle functions many times to test their limits.
TEST(Random, SameSeedSameDrawsOtherSeedOtherDraws) {
  Random a(7), b(7), c(8);
  int differences = 0;
  for (int i = 0; i < 100; ++i) {
    const int x = a.Range(0, 1000);
    EXPECT_EQ(x, b.Range(0, 1000));
    differences += x != c.Range(0, 1000);
  }
  // Unrelated draws from 1000 values rarely coincide, so a few matches are tolerated.
  EXPECT_GT(differences, 90);
  a.Seed(3);
  b.Seed(3);
  EXPECT_EQ(a.Value(), b.Value());
}

TEST(Random, RangesKeepTheirEnds) {
  Random r(1);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 2000; ++i) {
    const int v = r.Range(-2, 3);  // top excluded
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    sawLow |= v == -2;
    sawHigh |= v == 2;
    const float f = r.Range(0.5f, 1.5f);
    ASSERT_GE(f, 0.5f);
    ASSERT_LE(f, 1.5f);
    const Vector2 p = r.InsideUnitCircle();
    ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f);
  }
  EXPECT_TRUE(sawLow && sawHigh);
  // An empty or reversed range returns its first argument.
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_EQ(r.Range(5, 2), 5);
  // This span is 2^32 - 1, too wide for a signed 32-bit difference.
  EXPECT_EQ(r.Range(INT32_MIN, INT32_MAX) < INT32_MAX, true);
}

}  // namespace
}  // namespace nibblewick::engine
