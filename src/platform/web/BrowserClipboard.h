// BrowserClipboard.h: the page's clipboard through navigator.clipboard. The browser answers a
// read with a promise, and only while the player's press is being handled, so RequestText asks
// at once and Poll() hands the answer over in a later frame. Browser builds only.
#pragma once

#include <functional>

#include "engine/devices/Clipboard.h"

namespace nibblewick::platform {

class BrowserClipboard : public engine::Clipboard {
 public:
  // None: the browser has no synchronous read; RequestText reads.
  std::optional<std::string> GetText() override { return std::nullopt; }
  // False where the page has no clipboard API; a write the browser refuses later is logged in
  // the page's console.
  bool SetText(std::string_view text) override;
  void RequestText(const std::function<void(engine::ClipboardRead)>& done) override;
  void Poll() override;

 private:
  std::function<void(engine::ClipboardRead)> pending_;  // empty while no read is asked
  int request_ = 0;                                     // the id of the read pending_ waits for
};

}  // namespace nibblewick::platform
