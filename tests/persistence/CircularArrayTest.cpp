// CircularArrayTest.cpp: stepping round a fixed sequence in both directions.
#include "persistence/CircularArray.h"

#include <gtest/gtest.h>

#include <string>

namespace nibblewick {
namespace {

// Steps cursors with Next and Previous, which share one position; it starts before the first
// element, so a first Next gives the first and a first Previous the last.
TEST(CircularArrayTest, NextWrapsToTheFirstAndPreviousToTheLast) {
  CircularArray<std::string> cursor({"x", "y", "z"});
  std::string walked;
  for (int i = 0; i < 4; ++i) walked += cursor.Next();
  walked += cursor.Previous();
  walked += cursor.Previous();
  // Four Next calls give x, y, z, x; from that x, Previous wraps to z and then gives y.
  EXPECT_EQ(walked, "xyzxzy");
}

TEST(CircularArrayTest, PreviousFirstGivesTheLast) {
  CircularArray<std::string> cursor({"x", "y", "z"});
  EXPECT_EQ(cursor.Previous(), "z");
}

TEST(CircularArrayTest, HoldsItsOwnCopy) {
  std::vector<int> source{1, 2};
  CircularArray<int> cursor(source);
  source[0] = 9;
  EXPECT_EQ(cursor.Next(), 1);
}

TEST(CircularArrayTest, AnEmptyArrayCannotStep) {
  CircularArray<int> cursor({});
  EXPECT_THROW(cursor.Next(), engine::DivideByZeroError);
  EXPECT_THROW(cursor.Previous(), engine::KeyNotFoundError);
}

}  // namespace
}  // namespace nibblewick
