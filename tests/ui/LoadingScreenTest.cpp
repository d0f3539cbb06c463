// LoadingScreenTest.cpp: the loading overlay's bar jumps when forced and otherwise eases after
// the frame's updates towards its target.
#include <gtest/gtest.h>

#include "GameUiFixture.h"

namespace nibblewick::testing {
namespace {

class LoadingScreenTest : public GameUiTest {
 protected:
  LoadingScreen& Loading() { return *ui.uiHandler->loadingScreen; }
  float Fill() { return Loading().progressImage->FillAmount(); }
};

TEST_F(LoadingScreenTest, ForcedProgressSetsTheBarAtOnce) {
  Loading().Display();
  Loading().UpdateProgress(0.7f, true);
  EXPECT_FLOAT_EQ(Fill(), 0.7f);
  Loading().UpdateProgress(0, true);
  EXPECT_FLOAT_EQ(Fill(), 0);
  // A forced update moves the easing target as well, so later frames do not pull the bar back to
  // 0.7.
  EXPECT_FLOAT_EQ(Loading().tempProgress, 0);
}

TEST_F(LoadingScreenTest, UnforcedProgressEasesTowardsTheTarget) {
  Loading().Display();
  Loading().UpdateProgress(0, true);
  Loading().UpdateProgress(0.7f, false);
  // An unforced call only stores the target; the bar itself waits for the next frame.
  EXPECT_FLOAT_EQ(Fill(), 0);
  EXPECT_FLOAT_EQ(Loading().tempProgress, 0.7f);
  Frames(1);
  const float afterOneFrame = Fill();
  // One frame of 1/60 s at rate 5 covers 5/60 of the gap from 0 to 0.7, about 0.058.
  EXPECT_NEAR(afterOneFrame, 0.7f * 5.0f / 60.0f, 1e-4);
  Frames(5);
  EXPECT_GT(Fill(), afterOneFrame);
  EXPECT_LT(Fill(), 0.7f);
  // The gap shrinks by a share each frame, so the bar nears 0.7 without a fixed arrival time;
  // hence the tolerance.
  Seconds(3);
  EXPECT_NEAR(Fill(), 0.7f, 1e-3);
}

TEST_F(LoadingScreenTest, TheHandlerGaveItselfToEveryScreen) {
  EXPECT_EQ(Loading().uIHandler, ui.uiHandler);
  EXPECT_EQ(Screen().uIHandler, ui.uiHandler);
  EXPECT_EQ(Settings().uIHandler, ui.uiHandler);
}

}  // namespace
}  // namespace nibblewick::testing
