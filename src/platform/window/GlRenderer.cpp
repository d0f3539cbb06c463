// GlRenderer.cpp: frame set-up and the order of the passes.
#include "platform/window/GlRenderer.h"

#include <epoxy/gl.h>

#include "engine/Engine.h"

namespace nibblewick::platform {
namespace {

constexpr float kBackground[4] = {0.80f, 0.87f, 0.91f, 1.0f};  // a pale sky behind the scene

}  // namespace

GlRenderer::GlRenderer(GlDialect dialect, const std::string& fontPath)
    : texts_(fontPath), world_(dialect), ui_(dialect, texts_) {}

void GlRenderer::Draw(const engine::Engine& engine, int width, int height) {
  glViewport(0, 0, width, height);
  glClearColor(kBackground[0], kBackground[1], kBackground[2], kBackground[3]);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  world_.Draw(engine);
  ui_.Draw(engine, {static_cast<float>(width), static_cast<float>(height)});
  texts_.EndFrame();
}

}  // namespace nibblewick::platform
