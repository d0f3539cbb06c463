// GlUiRenderer.h: draws the engine's canvases over the world, lowest sorting order first, and in
// each its images and texts in hierarchy order (later siblings on top), each faded by its
// transparency groups. Rounded shapes come from a signed-distance fragment shader, so rounded
// rectangles and circles stay sharp at any size. The quads of a frame go into one vertex stream,
// gathered into as few draws as the order allows: a quad joins the latest draw of its fill kind
// and text page when nothing drawn between them overlaps it. On a software rasteriser the pass
// costs by the pixel, dearest where blended or shaded: the pixels a rounded shape covers whole go
// to the plain program (unblended when opaque), and pixels that a later opaque piece covers are not
// drawn at all. Owned by GlRenderer; needs its GL context.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gl/GlApi.h"

#include "engine/numbers/Math.h"
#include "platform/gl/GlProgram.h"
#include "platform/gl/GlStreamBuffer.h"
#include "platform/gl/GlTextCache.h"
#include "platform/gl/PixelCuts.h"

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

  // Pixel rows at the top and the bottom of the screen that opaque UI covers from edge to edge
  // (a top bar, a tray): the world need not be drawn there.
  struct CoveredRows {
    int top = 0, bottom = 0;
  };

  // Lays out this frame's quads (and rasterises new texts); before the world pass, so that it can
  // leave out what they cover.
  void Prepare(const engine::Engine& engine, engine::Vector2 screenSize);
  CoveredRows Covered() const { return covered_; }
  // Draws what Prepare laid out; returns the number of draw calls made.
  int Draw(engine::Vector2 screenSize);

 private:
  // A rectangle on the screen in pixels from the top-left corner.
  struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;
  };
  // What a quad's pixels are coloured by; each has a fragment program of its own.
  enum class Fill : std::uint8_t { Plain = 0, Rounded = 1, Texture = 2 };
  struct Quad {
    PixelRect rect;  // the part shown: a partly filled image is cut at its fill
    engine::Color color;
    Fill fill = Fill::Plain;
    float radius = 0;              // pixels, for Fill::Rounded
    GlTextCache::Texture texture;  // for Fill::Texture: the text's place on its page
  };
  // A part of a quad drawn by one program: the pixels a rounded quad's shader covers whole go to
  // the plain program, and pixels a later opaque piece covers are cut away.
  struct Piece {
    std::size_t quad = 0;  // into quads_, which is also the drawing order
    PixelBox box;
    Fill fill = Fill::Plain;
  };
  struct Vertex {
    float pixel[2];     // screen pixels from the top-left
    float local[2];     // pixels from the quad's top-left
    float texCoord[2];  // on the text's page
    float color[4];
    float shape[3];  // half the quad's width and height, and the corner radius, in pixels
  };
  // One draw: pieces of one fill (and page, and opacity) in the order they came.
  struct Batch {
    Fill fill = Fill::Plain;
    GLuint texture = 0;
    bool opaque = false;              // every piece covers its pixels whole: drawn without blending
    std::vector<std::size_t> pieces;  // into pieces_
  };

  void CollectCanvas(const engine::Canvas& canvas, engine::Vector2 screenSize);
  void CollectImage(const engine::Image& image, const PixelRect& rect, float pixelsPerUnit, float alpha);
  void CollectText(const engine::Text& text, const PixelRect& rect, float pixelsPerUnit, float alpha);
  static void WidenByATexel(GlTextCache::Texture& ink);
  // Plain and of full alpha: it covers every pixel of its rectangle with its own colour.
  static bool IsOpaque(Fill fill, const engine::Color& color) { return fill == Fill::Plain && color.a >= 1; }
  bool IsOpaque(const Piece& piece) const { return IsOpaque(piece.fill, quads_[piece.quad].color); }
  void FindCoveredRows(engine::Vector2 screenSize);
  void CutIntoPieces(std::size_t quad);
  void LeaveOutCoveredPixels();
  void AddToBatch(std::size_t piece);
  void AppendVertices(const Piece& piece);

  struct FillProgram {
    FillProgram(GlDialect dialect, const char* fragmentBody);
    GlProgram program;
    GLint screen;  // uniform location
  };
  const FillProgram& Program(Fill fill) const { return programs_[static_cast<std::size_t>(fill)]; }

  std::array<FillProgram, 3> programs_;  // by Fill
  GlTextCache& texts_;
  GLuint vao_ = 0;
  GlStreamBuffer vertexBuffer_;
  // This frame's, storage reused from frame to frame.
  std::vector<const engine::Canvas*> canvases_;  // in draw order
  std::vector<Quad> quads_;                      // in draw order
  std::vector<Piece> pieces_;                    // by quad
  std::vector<Batch> batches_;                   // in draw order; only the first batchCount_ used
  std::size_t batchCount_ = 0;
  std::vector<Vertex> vertices_;  // batch after batch
  CoveredRows covered_;
};

}  // namespace nibblewick::platform
