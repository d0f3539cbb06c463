// GlUiRenderer.h: draws the engine's canvases over the world, lowest sorting order first, and in
// each its images and texts in hierarchy order (later siblings on top), each faded by its
// transparency groups. Shapes come from a signed-distance fragment shader, so rounded
// rectangles and circles stay sharp at any size. Owned by GlRenderer; needs its GL context.
#pragma once

#include <vector>

#include <epoxy/gl.h>

#include "engine/numbers/Math.h"
#include "platform/window/GlProgram.h"
#include "platform/window/GlTextCache.h"

namespace nibblewick::engine {
class Canvas;
class Engine;
class Image;
class Text;
}  // namespace nibblewick::engine

namespace nibblewick::platform {

class GlUiRenderer {
 public:
  GlUiRenderer(GlDialect dialect, GlTextCache& texts);
  ~GlUiRenderer();
  GlUiRenderer(const GlUiRenderer&) = delete;
  GlUiRenderer& operator=(const GlUiRenderer&) = delete;

  void Draw(const engine::Engine& engine, engine::Vector2 screenSize);

 private:
  // A rectangle on the screen in pixels from the top-left corner.
  struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;
  };
  struct Quad {
    PixelRect rect;
    engine::Color color;
    int shape = 0;     // a kShape code of GlUiRenderer.cpp
    float radius = 0;  // pixels, for rounded rectangles
    float fill = 1;    // part of the width shown, from the left
    GLuint texture = 0;
  };

  void DrawCanvas(const engine::Canvas& canvas, engine::Vector2 screenSize);
  void DrawImage(const engine::Image& image, const PixelRect& rect, float pixelsPerUnit, float alpha);
  void DrawText(const engine::Text& text, const PixelRect& rect, float pixelsPerUnit, float alpha);
  void DrawQuad(const Quad& quad);

  struct Uniforms {
    GLint rect, color, shape, radius, fill;
  };

  GlProgram program_;
  Uniforms uniforms_;  // locations in program_, set on every quad
  GlTextCache& texts_;
  GLuint vao_ = 0, corners_ = 0;
  std::vector<const engine::Canvas*> canvases_;  // this frame's draw order, storage reused
};

}  // namespace nibblewick::platform
