// WebBackends.cpp: which renderer, sound, vibration and clipboard the web build uses.
#include "app/web/WebBackends.h"

#include <memory>

#include "platform/gl/GlRenderer.h"
#include "platform/text/TextRasteriser.h"
#include "platform/web/BrowserClipboard.h"
#include "platform/web/BrowserHaptics.h"
#include "platform/web/OpenAlAudioDevice.h"

namespace nibblewick::app {

// Hands the canvas front end four functions rather than finished objects: renderer, sound,
// vibration and clipboard. Each backend is made only when its function is called, and the sound
// device is opened with the game clock it is given. Keep the order; the list is positional.
platform::WebCanvasFrontEnd::Backends MakeWebBackends() {
  return {
      [] {
        return std::make_unique<platform::GlRenderer>(platform::GlDialect::Es30,
                                                      platform::TextRasteriser::AssetFontFolder());
      },
      [](const engine::GameTime& clock) { return platform::OpenAlAudioDevice::Open(clock); },
      [] { return std::make_unique<platform::BrowserHaptics>(); },
      [] { return std::make_unique<platform::BrowserClipboard>(); },
  };
}

}  // namespace nibblewick::app
