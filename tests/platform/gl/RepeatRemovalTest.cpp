// Byte-identical copies go, everything else stays in its order; the probe table is reused.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/gl/RepeatRemoval.h"

namespace nibblewick::platform {
namespace {

struct Pose {
  float x, y;
  bool operator==(const Pose&) const = default;
};

struct Case {
  const char* name;
  std::vector<Pose> given;
  std::vector<Pose> kept;
};

TEST(RepeatRemoval, DropsLaterCopiesAndKeepsTheOrderOfTheRest) {
  const Case cases[] = {
      {"empty", {}, {}},
      {"no copies", {{1, 2}, {2, 1}, {0, 0}}, {{1, 2}, {2, 1}, {0, 0}}},
      {"a pile on one spot", {{1, 1}, {1, 1}, {1, 1}, {1, 1}}, {{1, 1}}},
      {"copies apart", {{3, 0}, {1, 0}, {3, 0}, {2, 0}, {1, 0}}, {{3, 0}, {1, 0}, {2, 0}}},
      {"one bit apart stays", {{1, 1}, {1.0000001f, 1}}, {{1, 1}, {1.0000001f, 1}}},
  };
  std::vector<std::int32_t> table;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Pose> items = c.given;
    RemoveRepeats(items, table);
    EXPECT_EQ(items, c.kept);
  }
}

// More items than the table's first size, with every probe run crossing others.
TEST(RepeatRemoval, ThousandsOfItemsWithFewDistinct) {
  std::vector<Pose> items;
  for (int i = 0; i < 5000; ++i) items.push_back({static_cast<float>(i % 73), static_cast<float>(i % 7)});
  std::vector<std::int32_t> table;
  RemoveRepeats(items, table);
  ASSERT_EQ(items.size(), 511u);  // 73 * 7 pairs, all reached since 73 and 7 share no factor
  for (int i = 0; i < 511; ++i) {
    EXPECT_EQ(items[static_cast<std::size_t>(i)], (Pose{static_cast<float>(i % 73), static_cast<float>(i % 7)}));
  }
}

}  // namespace
}  // namespace nibblewick::platform
