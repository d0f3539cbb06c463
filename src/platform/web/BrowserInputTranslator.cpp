// BrowserInputTranslator.cpp: pointer ids, pixel scaling, wheel units and key names of the page.
#include "platform/web/BrowserInputTranslator.h"

#include <algorithm>
#include <cctype>

namespace nibblewick::platform {
namespace {

// What one notch of a mouse wheel reports in each DOM delta unit: browsers send about 100 pixels
// or 3 lines per notch, and a page for the coarsest wheels.
constexpr double kPixelsPerNotch = 100;
constexpr double kLinesPerNotch = 3;

bool IsBackKey(std::string_view key) { return key == "Escape" || key == "GoBack" || key == "BrowserBack"; }

}  // namespace

int BrowserInputTranslator::FingerSlot(long browserId) const {
  for (std::size_t slot = 0; slot < fingerUsed_.size(); ++slot) {
    if (fingerUsed_[slot] && fingerOwners_[slot] == browserId) return static_cast<int>(slot);
  }
  return -1;
}

void BrowserInputTranslator::OnTouch(Phase phase, long browserId, engine::Vector2 css) {
  int slot = FingerSlot(browserId);
  if (phase == Phase::Down) {
    if (slot >= 0) return;  // a start for a touch already down: the browser's, not a new finger
    const auto* freeSlot = std::find(fingerUsed_.begin(), fingerUsed_.end(), false);
    if (freeSlot == fingerUsed_.end()) return;
    slot = static_cast<int>(freeSlot - fingerUsed_.begin());
    fingerUsed_[static_cast<std::size_t>(slot)] = true;
    fingerOwners_[static_cast<std::size_t>(slot)] = browserId;
  } else if (slot < 0) {
    return;
  } else if (phase == Phase::Up) {
    fingerUsed_[static_cast<std::size_t>(slot)] = false;
  }
  pointerEvents_.push_back({slot + 1, phase, ToPixels(css)});
}

void BrowserInputTranslator::OnMouse(Phase phase, int button, engine::Vector2 css) {
  if (phase == Phase::Move) {
    if (mouseDown_) pointerEvents_.push_back({0, phase, ToPixels(css)});
    return;
  }
  const bool down = phase == Phase::Down;
  if (button != 0 || down == mouseDown_) return;  // a release whose press the page never saw
  mouseDown_ = down;
  pointerEvents_.push_back({0, phase, ToPixels(css)});
}

void BrowserInputTranslator::OnWheel(double deltaY, unsigned deltaMode) {
  const double perNotch = deltaMode == 0 ? kPixelsPerNotch : deltaMode == 1 ? kLinesPerNotch : 1;
  // The DOM's deltaY grows towards the user (scrolling down the page).
  scrollNotches_ -= static_cast<float>(deltaY / perNotch);
}

void BrowserInputTranslator::OnKey(std::string_view key, bool repeat) {
  if (repeat) return;
  if (IsBackKey(key)) {
    ++backRequests_;
  } else if (key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0]))) {
    keys_.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(key[0]))));
  }
}

void BrowserInputTranslator::Flush(engine::PointerInput& pointers, engine::FrameInput& input) {
  for (const engine::PointerEvent& event : pointerEvents_) pointers.Push(event);
  pointerEvents_.clear();
  if (scrollNotches_ != 0) pointers.PushScroll(scrollNotches_);
  scrollNotches_ = 0;
  input.backRequests += backRequests_;
  backRequests_ = 0;
  input.keys += keys_;
  keys_.clear();
}

}  // namespace nibblewick::platform
