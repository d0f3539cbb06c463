// SdlClipboard.h: the desktop's clipboard through SDL's video subsystem, which the window has
// started. Installed by the window front end into the engine.
#pragma once

#include "engine/devices/Clipboard.h"

namespace nibblewick::platform {

class SdlClipboard : public engine::Clipboard {
 public:
  std::optional<std::string> GetText() override;
  bool SetText(std::string_view text) override;
};

}  // namespace nibblewick::platform
