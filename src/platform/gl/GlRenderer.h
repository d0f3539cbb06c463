// GlRenderer.h: the engine's Renderer over OpenGL 3.3 core or OpenGL ES 3.0 (WebGL 2): a soft
// background, the 3D world through the main camera, then the canvases on top. The world is left
// out of the rows that opaque UI covers from edge to edge (the top bar, the tray). Shared by
// every front end that draws with GL; created after the front end's context is current and
// destroyed before it.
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
  // What the last Draw did, for profiling.
  struct FrameReport {
    int drawCalls = 0;
    // Milliseconds from the start of Draw to the end of each pass; 0 unless passes are timed.
    // The first pass is the UI's layout: the world pass clears the screen or copies its rows.
    double clearMs = 0, worldMs = 0, uiMs = 0;
    GlWorldRenderer::StillUse still = GlWorldRenderer::StillUse::Drawn;  // how the world showed its still scenery
  };

  // Throws engine::Error when a shader does not build. Texts use the fonts in fontFolder
  // (TextRasteriser::AssetFontFolder() for the game's); without them they are left out.
  GlRenderer(GlDialect dialect, const std::string& fontFolder);

  void Draw(const engine::Engine& engine, engine::DrawableSize size) override;
  engine::FrameImage ReadFrame(engine::DrawableSize size) const override;

  // When on, Draw waits for the GL to finish each pass (glFinish) and times it: slower, but the
  // time of a pass then includes its rasterising. Off by default.
  void TimePasses(bool on) { timePasses_ = on; }
  const FrameReport& LastFrame() const { return report_; }

 private:
  // Milliseconds since start, after waiting for the GL when passes are timed.
  template <class Clock>
  double PassEnd(typename Clock::time_point start) const;

  GlTextCache texts_;
  GlWorldRenderer world_;
  GlUiRenderer ui_;
  bool timePasses_ = false;
  FrameReport report_;
};

}  // namespace nibblewick::platform
