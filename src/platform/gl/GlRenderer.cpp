// GlRenderer.cpp: frame set-up and the order of the passes.
#include "platform/gl/GlRenderer.h"

#include "platform/gl/GlApi.h"

#include "engine/Engine.h"
#include "platform/gl/Screenshot.h"

namespace nibblewick::platform {
namespace {

constexpr float kBackground[4] = {0.80f, 0.87f, 0.91f, 1.0f};  // a pale sky behind the scene

}  // namespace

GlRenderer::GlRenderer(GlDialect dialect, const std::string& fontFolder)
    : texts_(fontFolder), world_(dialect), ui_(dialect, texts_) {}

void GlRenderer::Draw(const engine::Engine& engine, engine::DrawableSize size) {
  glViewport(0, 0, size.width, size.height);
  glClearColor(kBackground[0], kBackground[1], kBackground[2], kBackground[3]);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  world_.Draw(engine);
  ui_.Draw(engine, {static_cast<float>(size.width), static_cast<float>(size.height)});
  texts_.EndFrame();
}

engine::FrameImage GlRenderer::ReadFrame(engine::DrawableSize size) const { return ReadFramebuffer(size); }

}  // namespace nibblewick::platform
