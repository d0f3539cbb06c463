// Routine timing in frames and seconds, nesting, stopping and failures.
#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "engine/diagnostics/Log.h"
#include "engine/flow/Routine.h"

namespace nibblewick::engine::testing {
namespace {

// Starts routines and records the frame at which each step ran.
class Runner : public Component {
 public:
  std::vector<std::int64_t> marks;
  void Mark() { marks.push_back(engine().Time().frameCount); }
};

class RoutineTest : public EngineTest {
 protected:
  Runner& runner = Make("runner").AddComponent<Runner>();
};

Routine Steps(Runner& r) {
  r.Mark();
  co_await NextFrame();
  r.Mark();
  co_await WaitFrames{3};
  r.Mark();
}

TEST_F(RoutineTest, RunsAtOnceUntilItsFirstWaitThenCountsFrames) {
  Frames(1);  // frame 1 done; the routine starts between frames
  RoutineHandle h = runner.StartRoutine(Steps(runner));
  EXPECT_EQ(runner.marks, (std::vector<std::int64_t>{1}));
  Frames(4);
  EXPECT_EQ(runner.marks, (std::vector<std::int64_t>{1, 2, 5}));
  EXPECT_FALSE(h.IsRunning());
}

Routine Seconds(Runner& r, float s) {
  co_await WaitSeconds{s};
  r.Mark();
  co_await WaitSecondsRealtime{s};
  r.Mark();
}

TEST_F(RoutineTest, SecondsWaitsFollowScaledAndRealTime) {
  runner.StartRoutine(Seconds(runner, 0.5f));
  engine.SetTimeScale(0.5f);  // scaled time runs at half speed: 0.5 s take 60 frames
  Frames(59);
  EXPECT_TRUE(runner.marks.empty());
  Frames(1);
  EXPECT_EQ(runner.marks, (std::vector<std::int64_t>{60}));
  Frames(30);  // real time ignores the scale: 0.5 s are 30 frames
  EXPECT_EQ(runner.marks, (std::vector<std::int64_t>{60, 90}));
}

TEST_F(RoutineTest, ZeroSecondsStillWaitsForTheNextFrame) {
  runner.StartRoutine(Seconds(runner, 0.0f));
  EXPECT_TRUE(runner.marks.empty());
  Frames(1);
  EXPECT_EQ(runner.marks, (std::vector<std::int64_t>{1}));
}

Routine UntilThenChild(Runner& r, const bool& flag) {
  co_await WaitUntil{[&flag] { return flag; }};
  r.Mark();
  co_await Steps(r);  // a nested routine runs to its end first
  r.Mark();
}

TEST_F(RoutineTest, WaitUntilPollsEachFrameAndNestedRoutinesRunToTheirEnd) {
  bool flag = false;
  runner.StartRoutine(UntilThenChild(runner, flag));
  Frames(3);
  EXPECT_TRUE(runner.marks.empty());
  flag = true;
  Frames(1);
  EXPECT_EQ(runner.marks, (std::vector<std::int64_t>{4, 4}));  // the child's first step runs at once
  Frames(4);
  EXPECT_EQ(runner.marks, (std::vector<std::int64_t>{4, 4, 5, 8, 8}));
}

Routine Forever(Runner& r) {
  for (;;) {
    r.Mark();
    co_await NextFrame();
  }
}

TEST_F(RoutineTest, StoppedByHandleByDisablingAndByDestroyingTheOwner) {
  RoutineHandle h = runner.StartRoutine(Forever(runner));
  Frames(2);
  runner.StopRoutine(h);
  Frames(2);
  EXPECT_EQ(runner.marks.size(), 3u);
  EXPECT_FALSE(h.IsRunning());

  runner.marks.clear();
  h = runner.StartRoutine(Forever(runner));
  runner.gameObject().SetActive(false);
  Frames(2);
  EXPECT_EQ(runner.marks.size(), 1u);
  runner.gameObject().SetActive(true);

  h = runner.StartRoutine(Forever(runner));
  engine.Destroy(runner.gameObject());
  Frames(1);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(engine.Routines().Count(), 0u);
}

Routine StopsItself(Runner& r, RoutineHandle* self) {
  r.Mark();
  co_await NextFrame();
  r.StopRoutine(*self);  // the frame is freed after it suspends, not while it runs
  r.Mark();
  co_await NextFrame();
  r.Mark();
}

Routine Throws() {
  co_await NextFrame();
  throw std::runtime_error("boom");
}

TEST_F(RoutineTest, SelfStopIsSafeAndAFailureIsLoggedAndEndsOnlyThatRoutine) {
  RoutineHandle self;
  self = runner.StartRoutine(StopsItself(runner, &self));
  ScopedLogCapture log;
  RoutineHandle failing = runner.StartRoutine(Throws());
  Frames(3);
  EXPECT_EQ(runner.marks, (std::vector<std::int64_t>{0, 1}));
  EXPECT_FALSE(failing.IsRunning());
  EXPECT_TRUE(log.Sink().HasContaining(LogLevel::Error, "on runner failed: boom"));
}

}  // namespace
}  // namespace nibblewick::engine::testing
