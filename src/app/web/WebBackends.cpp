// WebBackends.cpp: which renderer, sound and vibration the web build uses.
#include "app/web/WebBackends.h"

#include "BuildInfo.h"

#include <memory>
#include <string>

#include "platform/window/GlRenderer.h"

namespace nibblewick::app {

platform::WebCanvasFrontEnd::Backends MakeWebBackends() {
  return {
      [] {
        return std::make_unique<platform::GlRenderer>(platform::GlDialect::Es30,
                                                      std::string(NIBBLEWICK_ASSET_DIR) + "/fonts/DejaVuSans.ttf");
      },
      [](const engine::GameTime& clock) { return std::make_unique<engine::NullAudioDevice>(clock); },
      [] { return std::make_unique<engine::NullHaptics>(); },
  };
}

}  // namespace nibblewick::app
