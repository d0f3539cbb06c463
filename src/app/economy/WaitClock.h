// WaitClock.h: the longest wait of a run. A wait starts when the level becomes playable and
// again at every purchase, and ends on the first frame on which some upgrade is affordable; the
// stretch after the last purchase, when nothing more gets bought, is no wait between purchases.
#pragma once

namespace nibblewick::app::economy {

class WaitClock {
 public:
  // Game seconds of the frame, whether a purchase happened on it, whether an upgrade is
  // affordable after it. The first call starts the first wait.
  void OnFrame(double seconds, bool purchased, bool affordable);
  // Game seconds of the longest wait that ended so far; 0 before any ended.
  double Longest() const { return longest_; }

 private:
  bool started_ = false;
  bool waiting_ = false;
  double waitStart_ = 0;  // game seconds
  double longest_ = 0;    // game seconds
};

}  // namespace nibblewick::app::economy
