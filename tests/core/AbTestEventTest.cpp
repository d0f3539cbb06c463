// AbTestEventTest.cpp: the game scene's start logs the remote A/B variant as an event, only
// when it differs from the default variant.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "core/Constants.h"

namespace nibblewick::testing {
namespace {

TEST_F(GameTest, TheAbVariantIsLoggedOnlyWhenItIsNotTheDefault) {
  for (const char* variant : {"ab_default", "variant_b"}) {
    SCOPED_TRACE(variant);
    Constants::AB_TEST_REMOTE_VALUE() = variant;
    events.clear();
    Launch();
    Run(2);
    EXPECT_TRUE(HasEvent("bug_game_started"));
    EXPECT_EQ(HasEvent(variant), std::string(variant) != Constants::AB_TEST_DEFAULT_VALUE);
  }
  Constants::AB_TEST_REMOTE_VALUE() = Constants::AB_TEST_DEFAULT_VALUE;
}

}  // namespace
}  // namespace nibblewick::testing
