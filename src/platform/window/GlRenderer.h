// GlRenderer.h: draws one frame of the engine into the window's GL context: a soft background,
// the 3D world through the main camera, then the canvases on top. Created after the window's
// context is current and destroyed before it; called once per frame after Engine::Step.
#pragma once

#include <string>

#include "platform/window/GlProgram.h"
#include "platform/window/GlTextCache.h"
#include "platform/window/GlUiRenderer.h"
#include "platform/window/GlWorldRenderer.h"

namespace nibblewick::engine {
class Engine;
}

namespace nibblewick::platform {

class GlRenderer {
 public:
  // Throws engine::Error when a shader does not build. Texts use the font at fontPath; without
  // one they are left out (GlTextCache logs why).
  GlRenderer(GlDialect dialect, const std::string& fontPath);

  // Draws into a drawable of width x height pixels (the engine's screen size).
  void Draw(const engine::Engine& engine, int width, int height);

 private:
  GlTextCache texts_;
  GlWorldRenderer world_;
  GlUiRenderer ui_;
};

}  // namespace nibblewick::platform
