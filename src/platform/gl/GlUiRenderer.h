// GlUiRenderer.h: draws the engine's canvases over the world, lowest sorting order first, and in
// each its images and texts in hierarchy order (later siblings on top), each faded by its
// transparency groups. Rounded shapes come from a signed-distance fragment shader, so rounded
// rectangles and circles stay sharp at any size. Owned by GlRenderer; needs its GL context.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/gl/GlApi.h"

#include "engine/numbers/Math.h"
#include "platform/gl/GlProgram.h"
#include "platform/gl/GlTextCache.h"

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
  // What a quad's pixels are coloured by; each has a fragment program of its own.
  enum class Fill : std::uint8_t { Plain = 0, Rounded = 1, Texture = 2 };
  struct Quad {
    PixelRect rect;
    engine::Color color;
    Fill fill = Fill::Plain;
    float radius = 0;      // pixels, for Fill::Rounded
    float filledPart = 1;  // part of the width shown, from the left
    GLuint texture = 0;    // for Fill::Texture
  };
  struct FillProgram {
    FillProgram(GlDialect dialect, const char* fragmentBody);
    GlProgram program;
    GLint rect, color, radius, fill, screen;  // uniform locations, -1 where the program has none
  };

  void DrawCanvas(const engine::Canvas& canvas, engine::Vector2 screenSize);
  void DrawImage(const engine::Image& image, const PixelRect& rect, float pixelsPerUnit, float alpha);
  void DrawText(const engine::Text& text, const PixelRect& rect, float pixelsPerUnit, float alpha);
  void DrawQuad(const Quad& quad);

  const FillProgram& Program(Fill fill) const { return programs_[static_cast<std::size_t>(fill)]; }

  std::array<FillProgram, 3> programs_;  // by Fill
  Fill current_ = Fill::Plain;           // the program in use
  GlTextCache& texts_;
  GLuint vao_ = 0, corners_ = 0;
  std::vector<const engine::Canvas*> canvases_;  // this frame's draw order, storage reused
};

}  // namespace nibblewick::platform
