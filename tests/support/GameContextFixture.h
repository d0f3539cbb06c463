// GameContextFixture.h: a fresh game context bound for each test, so a test starts from an empty
// in-memory store, no game data, no game manager and an empty analytics queue, and leaves nothing
// behind. As a base class it ends after the test's own members (its engine).
#pragma once

#include <gtest/gtest.h>

#include "context/GameContext.h"

namespace nibblewick::testing {

// For fixtures with another base (TestWithParam): list it after that base.
class BoundGameContext {
 protected:
  GameContext& Game() { return game_; }

 private:
  GameContext game_;
  GameContext::Scope bound_{game_};
};

class GameContextTest : public ::testing::Test, protected BoundGameContext {};

}  // namespace nibblewick::testing
