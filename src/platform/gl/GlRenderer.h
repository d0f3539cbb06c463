// GlRenderer.h: the engine's Renderer over OpenGL 3.3 core or OpenGL ES 3.0 (WebGL 2): a soft
// background, the 3D world through the main camera, then the canvases on top. Shared by every
// front end that draws with GL; created after the front end's context is current and destroyed
// before it.
#pragma once

#include <string>

#include "engine/frontend/Renderer.h"
#include "platform/gl/GlProgram.h"
#include "platform/gl/GlTextCache.h"
#include "platform/gl/GlUiRenderer.h"
#include "platform/gl/GlWorldRenderer.h"

namespace nibblewick::platform {

class GlRenderer : public engine::Renderer {
 public:
  // Throws engine::Error when a shader does not build. Texts use the fonts in fontFolder
  // (TextRasteriser::AssetFontFolder() for the game's); without them they are left out.
  GlRenderer(GlDialect dialect, const std::string& fontFolder);

  void Draw(const engine::Engine& engine, engine::DrawableSize size) override;
  engine::FrameImage ReadFrame(engine::DrawableSize size) const override;

 private:
  GlTextCache texts_;
  GlWorldRenderer world_;
  GlUiRenderer ui_;
};

}  // namespace nibblewick::platform
