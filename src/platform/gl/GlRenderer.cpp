// GlRenderer.cpp: frame set-up and the order of the passes.
#include "platform/gl/GlRenderer.h"

#include <algorithm>
#include <chrono>

#include "platform/gl/GlApi.h"

#include "engine/Engine.h"
#include "platform/gl/Screenshot.h"

namespace nibblewick::platform {
namespace {

using PassClock = std::chrono::steady_clock;

}  // namespace

// Draws a frame in a fixed order: the UI is laid out first to learn which rows it covers, the
// world fills the band between them, and the canvases go on top. The UI pass keeps a reference to
// the text cache, which is declared before it and so outlives it.
GlRenderer::GlRenderer(GlDialect dialect, const std::string& fontFolder)
    : texts_(fontFolder), world_(dialect), ui_(dialect, texts_) {}

template <class Clock>
double GlRenderer::PassEnd(typename Clock::time_point start) const {
  if (!timePasses_) return 0;
  glFinish();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void GlRenderer::Draw(const engine::Engine& engine, engine::DrawableSize size) {
  const auto start = PassClock::now();
  const engine::Vector2 screen{static_cast<float>(size.width), static_cast<float>(size.height)};
  glViewport(0, 0, size.width, size.height);
  glEnable(GL_BLEND);
  // Alpha has its own factors: 0.5 drawn over 1 gives 0.5 + 0.5 = 1, where the colour factors
  // would leave 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  ui_.Prepare(engine, screen);
  const GlUiRenderer::CoveredRows covered = ui_.Covered();
  // GL counts scissor rows from the bottom.
  const GlWorldRenderer::Band band{size.width, size.height, covered.bottom,
                                   std::max(size.height - covered.top - covered.bottom, 0)};
  report_.clearMs = PassEnd<PassClock>(start);
  glEnable(GL_SCISSOR_TEST);
  // With 1000 rows, 100 covered at the top and 200 at the bottom, this is 700 rows from row 200
  // up.
  glScissor(0, band.bottomRow, band.width, band.rows);
  report_.drawCalls = world_.Draw(engine, band);
  report_.still = world_.LastStillUse();
  glDisable(GL_SCISSOR_TEST);
  report_.worldMs = PassEnd<PassClock>(start);
  report_.drawCalls += ui_.Draw(screen);
  report_.uiMs = PassEnd<PassClock>(start);
  // Comes last because it may free text pages that the UI pass has just drawn from.
  texts_.EndFrame();
}

engine::FrameImage GlRenderer::ReadFrame(engine::DrawableSize size) const { return ReadFramebuffer(size); }

}  // namespace nibblewick::platform
