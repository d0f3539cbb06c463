// WaitClock.cpp
#include "app/economy/WaitClock.h"

#include <algorithm>

namespace nibblewick::app::economy {

// Opens a wait before testing whether it ends, so a purchase that leaves another upgrade
// affordable counts as a wait of 0 seconds.
void WaitClock::OnFrame(double seconds, bool purchased, bool affordable) {
  if (!started_ || purchased) {
    started_ = true;
    waiting_ = true;
    waitStart_ = seconds;
  }
  if (waiting_ && affordable) {
    longest_ = std::max(longest_, seconds - waitStart_);
    waiting_ = false;
  }
}

}  // namespace nibblewick::app::economy
