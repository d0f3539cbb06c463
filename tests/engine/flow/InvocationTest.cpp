// Named delayed and repeating invocations and their cancellation.
#include <gtest/gtest.h>

#include "../EngineFixture.h"

namespace nibblewick::engine::testing {
namespace {

// Checks when named calls run by storing the engine's frame number at each call, so that a delay
// in seconds can be compared as a frame count at 60 frames per second. The owner is a plain
// recorder component; pending calls belong to it and end by name, all together, or with its
// destruction.
class InvocationTest : public EngineTest {
 protected:
  Component& owner = Make("owner").AddComponent<Recorder>(&journal, "o");
  std::vector<std::int64_t> calls;
  std::function<void()> Mark() {
    return [this] { calls.push_back(engine.Time().frameCount); };
  }
};

TEST_F(InvocationTest, DelayedCallRunsOnceInTheFrameItFallsDue) {
  owner.Invoke("Spawn", 0.5f, Mark());
  EXPECT_TRUE(owner.IsInvoking("Spawn"));
  Frames(40);
  EXPECT_EQ(calls, (std::vector<std::int64_t>{30}));
  EXPECT_FALSE(owner.IsInvoking("Spawn"));
}

TEST_F(InvocationTest, RepeatingCallKeepsItsRateUntilCancelledByName) {
  // The first call comes after 1 s, at frame 60, and then one every 0.5 s or 30 frames.
  owner.InvokeRepeating("Tick", 1.0f, 0.5f, Mark());
  owner.Invoke("Other", 10.0f, Mark());
  Frames(120);
  EXPECT_EQ(calls, (std::vector<std::int64_t>{60, 90, 120}));
  owner.CancelInvoke("Tick");
  EXPECT_FALSE(owner.IsInvoking("Tick"));
  EXPECT_TRUE(owner.IsInvoking("Other"));
  owner.CancelInvoke();
  // "Other" was due at frame 600; running on to frame 720 shows that it was cancelled too.
  Frames(600);
  EXPECT_EQ(calls.size(), 3u);
}

TEST_F(InvocationTest, ACallMayCancelItselfAndDestroyingTheOwnerCancelsEverything) {
  owner.InvokeRepeating("Once", 0.0f, 0.1f, [&] {
    calls.push_back(1);
    owner.CancelInvoke("Once");
  });
  Frames(30);
  EXPECT_EQ(calls.size(), 1u);
  owner.InvokeRepeating("Tick", 0.0f, 0.1f, Mark());
  engine.Destroy(owner.gameObject());
  Frames(30);
  EXPECT_EQ(calls.size(), 2u);  // once more before the frame's end removed its owner, then never
}

}  // namespace
}  // namespace nibblewick::engine::testing
