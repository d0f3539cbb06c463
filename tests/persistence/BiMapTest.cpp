// BiMapTest.cpp: both sides of the one-to-one map stay in step; duplicates are refused.
#include "persistence/BiMap.h"

#include <gtest/gtest.h>

#include <string>

namespace nibblewick::BidirectionalMap {
namespace {

using Map = BiMap<int, std::string>;

// Builds small number-to-text maps and reads them through the Forward and Reverse views after an
// add, a refused add, a removal and a change to the wrapped map. A taken key on either side raises
// ArgumentError, and looking up a missing one raises KeyNotFoundError.
TEST(BiMapTest, AddIsVisibleFromBothSides) {
  Map map;
  map.Add(1, "a");
  map.Add(2, "b");
  EXPECT_EQ(map.Forward()[2], "b");
  EXPECT_EQ(map.Reverse()["a"], 1);
  EXPECT_EQ(map.Count(), 2);
  EXPECT_EQ(map.Forward().Keys(), (std::vector<int>{1, 2}));
  EXPECT_EQ(map.Reverse().Values(), (std::vector<int>{1, 2}));
  std::vector<std::pair<int, std::string>> pairs(map.begin(), map.end());
  EXPECT_EQ(pairs, (std::vector<std::pair<int, std::string>>{{1, "a"}, {2, "b"}}));
  std::map<std::string, int> reverse = map.Reverse();
  EXPECT_EQ(reverse, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
}

TEST(BiMapTest, ATakenKeyOnEitherSideIsRefusedAndNamed) {
  struct Case {
    int t1;
    const char* t2;
    const char* named;
  };
  // Each case clashes on one side only, so the quoted name in the message shows which check
  // refused it.
  for (const Case& c : {Case{1, "z", "t1"}, Case{2, "a", "t2"}}) {
    Map map;
    map.Add(1, "a");
    try {
      map.Add(c.t1, c.t2);
      ADD_FAILURE() << "no error naming " << c.named;
    } catch (const engine::ArgumentError& e) {
      EXPECT_NE(std::string(e.what()).find(std::string("'") + c.named + "'"), std::string::npos) << e.what();
    }
    // Catches a half-made add: for {2, "a"}, inserting into the forward side before checking the
    // reverse would leave a 2 here.
    EXPECT_EQ(map.Forward().Keys(), (std::vector<int>{1}));
    EXPECT_EQ(map.Reverse().Keys(), (std::vector<std::string>{"a"}));
  }
}

TEST(BiMapTest, RemoveTakesThePairFromBothSides) {
  Map map;
  map.Add(1, "a");
  EXPECT_TRUE(map.Remove(1));
  EXPECT_FALSE(map.Forward().ContainsKey(1));
  EXPECT_FALSE(map.Reverse().ContainsKey("a"));
  EXPECT_FALSE(map.Remove(1));
  EXPECT_THROW(map.Forward()[1], engine::KeyNotFoundError);
}

TEST(BiMapTest, WrapsTheOneWayMapItselfAndRefusesDuplicateValues) {
  auto oneWay = std::make_shared<std::map<int, std::string>>(std::map<int, std::string>{{1, "a"}});
  Map map(oneWay);
  EXPECT_EQ(map.Reverse()["a"], 1);
  (*oneWay)[5] = "e";
  // The entry was written past Add, straight into the shared map; Forward finds it because the map
  // is wrapped, not copied.
  EXPECT_EQ(map.Forward()[5], "e");

  // Two keys share "a", so no reverse side can be built.
  auto duplicates = std::make_shared<std::map<int, std::string>>(std::map<int, std::string>{{1, "a"}, {2, "a"}});
  EXPECT_THROW(Map{duplicates}, engine::ArgumentError);
}

}  // namespace
}  // namespace nibblewick::BidirectionalMap
