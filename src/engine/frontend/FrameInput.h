// FrameInput.h: what a front end's input poll hands to the host beside the pointer events it
// feeds the engine directly: the requests that are the host's to act on (leave, go back) and the
// other keys pressed. Filled by FrontEnd::PollInput once per frame; the host clears it first.
#pragma once

#include <string>

namespace nibblewick::engine {

struct FrameInput {
  // The window was closed or the page is going away: the game saves and stops.
  bool closeRequested = false;
  // Presses of the back key (Escape on a keyboard, a phone's back gesture) this frame.
  int backRequests = 0;
  // Other keys pressed this frame (auto-repeat left out), in order: letters and digits as their
  // lower-case ASCII characters; keys without one are not reported. Clearing keeps the capacity,
  // so a frame allocates nothing here.
  std::string keys;

  void Clear() {
    closeRequested = false;
    backRequests = 0;
    keys.clear();
  }
};

}  // namespace nibblewick::engine
