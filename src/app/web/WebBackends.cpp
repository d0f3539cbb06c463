// WebBackends.cpp: which renderer, sound and vibration the web build uses.
#include "app/web/WebBackends.h"

#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/devices/Haptics.h"
#include "platform/gl/GlRenderer.h"
#include "platform/text/TextRasteriser.h"

namespace nibblewick::app {

platform::WebCanvasFrontEnd::Backends MakeWebBackends() {
  return {
      [] {
        return std::make_unique<platform::GlRenderer>(platform::GlDialect::Es30,
                                                      platform::TextRasteriser::AssetFontFolder());
      },
      [](const engine::GameTime& clock) { return std::make_unique<engine::NullAudioDevice>(clock); },
      [] { return std::make_unique<engine::NullHaptics>(); },
  };
}

}  // namespace nibblewick::app
