// CallbackFailureTest.cpp: an error thrown by a callback ends that callback only: it is logged
// with the component and object it belongs to and reported, and the frame loop goes on.
#include "engine/flow/CallbackFailure.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "../EngineFixture.h"
#include "engine/diagnostics/Log.h"
#include "engine/flow/Tween.h"
#include "engine/ui/Button.h"

namespace nibblewick::engine::testing {
namespace {

class Faulty : public Component {
 public:
  int updates = 0;

 protected:
  void Update() override {
    if (++updates == 1) throw std::runtime_error("first frame broke");
  }
};

class CallbackFailureTest : public EngineTest {
 protected:
  CallbackFailureTest() {
    SetFailureReporter([this](const std::string& message) { reports.push_back(message); });
  }
  ~CallbackFailureTest() override { SetFailureReporter({}); }

  bool Logged(std::string_view text) { return log.Sink().HasContaining(LogLevel::Error, text); }

  ScopedLogCapture log;
  std::vector<std::string> reports;
};

TEST_F(CallbackFailureTest, AFailingUpdateIsReportedAndTheNextFramesRun) {
  auto& faulty = Make("Crate").AddComponent<Faulty>();
  EXPECT_NO_THROW(Frames(3));
  EXPECT_EQ(faulty.updates, 3);
  EXPECT_TRUE(Logged(
      "Update of nibblewick::engine::testing::(anonymous namespace)::Faulty on Crate failed: first frame broke"));
  ASSERT_EQ(reports.size(), 1u);
}

TEST_F(CallbackFailureTest, FailingClickTweenAndInvocationCallbacksAreReportedAndPlayGoesOn) {
  GameObject& panel = Make("Panel");
  auto& button = panel.AddComponent<Button>();
  button.onClick.Add([] { throw std::runtime_error("click broke"); });
  EXPECT_NO_THROW(EXPECT_TRUE(button.Click()));
  EXPECT_TRUE(Logged("click of nibblewick::engine::Button on Panel failed: click broke"));

  int stepsAfter = 0;
  engine.Tweens().Value(0, 1, 0.1f, [](float) {}).SetTarget(Ref<Object>(&panel)).OnComplete([] {
    throw std::runtime_error("landing broke");
  });
  engine.Tweens().Value(0, 1, 0.5f, [&](float) { ++stepsAfter; });
  auto& owner = panel.AddComponent<Faulty>();
  owner.Invoke("Later", 0.05f, [] { throw std::runtime_error("invocation broke"); });
  EXPECT_NO_THROW(Frames(30));
  EXPECT_TRUE(Logged("tween of object Panel failed: landing broke"));
  EXPECT_TRUE(Logged("invocation Later of nibblewick::engine::testing::(anonymous namespace)::Faulty on Panel failed"));
  EXPECT_GT(stepsAfter, 20);      // the other tween went on
  EXPECT_EQ(reports.size(), 4u);  // click, tween, invocation, and the first Update of Faulty
}

}  // namespace
}  // namespace nibblewick::engine::testing
