// GlUiRenderer.cpp: the canvas pass.
#include "platform/gl/GlUiRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicWalk.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace nibblewick::platform {
namespace {

using engine::Color;
using engine::Vector2;

// Quads come in screen pixels; a partly filled image is cut at its fill on the CPU, so that no
// fragment past it runs at all. The colour and shape are the quad's own, not interpolated.
constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPixel;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec2 aTexCoord;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec3 aShape;
uniform vec2 uScreen;
out vec2 vLocal;
out vec2 vTexCoord;
flat out vec4 vColor;
flat out vec3 vShape;
void main() {
  vLocal = aLocal;
  vTexCoord = aTexCoord;
  vColor = aColor;
  vShape = aShape;
  gl_Position = vec4(aPixel.x / uScreen.x * 2.0 - 1.0, 1.0 - aPixel.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// One fragment program per kind of fill rather than one that branches on it: a software
// rasteriser runs both sides of a branch for every pixel, and the texture fetch of text is by
// far the dearest part, paid by every pixel of the large plain bars too.
constexpr const char* kPlainFragment = R"(
flat in vec4 vColor;
out vec4 fragColor;
void main() {
  fragColor = vColor;
}
)";

// Rounded rectangles, and circles (pills when not square) as rectangles rounded by half their
// shorter side: coverage from the signed distance to the outline, one pixel wide. A filled bar
// is its shape drawn as wide as the fill, so its end is rounded like the track.
constexpr const char* kRoundedFragment = R"(
in vec2 vLocal;
flat in vec4 vColor;
flat in vec3 vShape;
out vec4 fragColor;
void main() {
  vec2 halfSize = vShape.xy;
  float radius = min(vShape.z, min(halfSize.x, halfSize.y));
  vec2 q = abs(vLocal - halfSize) - (halfSize - vec2(radius));
  float distance = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
  float alpha = vColor.a * clamp(0.5 - distance, 0.0, 1.0);
  if (alpha <= 0.0) discard;
  fragColor = vec4(vColor.rgb, alpha);
}
)";

// Text pages hold coverage only; the tint gives the colour.
constexpr const char* kTextureFragment = R"(
in vec2 vTexCoord;
flat in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  vec4 color = vColor * vec4(1.0, 1.0, 1.0, texture(uTexture, vTexCoord).r);
  if (color.a <= 0.0) discard;
  fragColor = color;
}
)";

constexpr float kCornerRadius = 26;  // canvas units, for rounded rectangles

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

void FloatAttribute(GLuint location, GLint count, std::size_t offset, GLsizei stride) {
  glEnableVertexAttribArray(location);
  // GL takes the byte offset into the bound buffer in a pointer parameter.
  glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

GlUiRenderer::FillProgram::FillProgram(GlDialect dialect, const char* fragmentBody)
    : program(dialect, kVertex, fragmentBody), screen(program.Uniform("uScreen")) {}

GlUiRenderer::GlUiRenderer(GlDialect dialect, GlTextCache& texts)
    : programs_{FillProgram(dialect, kPlainFragment), FillProgram(dialect, kRoundedFragment),
                FillProgram(dialect, kTextureFragment)},
      texts_(texts) {
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.Id());
  constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
  FloatAttribute(0, 2, offsetof(Vertex, pixel), stride);
  FloatAttribute(1, 2, offsetof(Vertex, local), stride);
  FloatAttribute(2, 2, offsetof(Vertex, texCoord), stride);
  FloatAttribute(3, 4, offsetof(Vertex, color), stride);
  FloatAttribute(4, 3, offsetof(Vertex, shape), stride);
  glBindVertexArray(0);
  const FillProgram& text = Program(Fill::Texture);
  text.program.Use();
  glUniform1i(text.program.Uniform("uTexture"), 0);
}

GlUiRenderer::~GlUiRenderer() { glDeleteVertexArrays(1, &vao_); }

void GlUiRenderer::Prepare(const engine::Engine& engine, Vector2 screenSize) {
  engine::Canvas::ListInDrawOrder(engine, canvases_);
  quads_.clear();
  for (const engine::Canvas* canvas : canvases_) CollectCanvas(*canvas, screenSize);
  FindCoveredRows(screenSize);
  pieces_.clear();
  for (std::size_t i = 0; i < quads_.size(); ++i) CutIntoPieces(i);
  LeaveOutCoveredPixels();
  for (std::size_t i = 0; i < batchCount_; ++i) batches_[i].pieces.clear();
  batchCount_ = 0;
  for (std::size_t i = 0; i < pieces_.size(); ++i) AddToBatch(i);
  vertices_.clear();
  for (std::size_t b = 0; b < batchCount_; ++b) {
    for (const std::size_t piece : batches_[b].pieces) AppendVertices(pieces_[piece]);
  }
}

int GlUiRenderer::Draw(Vector2 screenSize) {
  if (vertices_.empty()) return 0;
  vertexBuffer_.Upload(vertices_);
  for (const FillProgram& p : programs_) {
    p.program.Use();
    glUniform2f(p.screen, screenSize.x, screenSize.y);
  }
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  const FillProgram* inUse = &programs_.back();
  GLint first = 0;
  for (std::size_t b = 0; b < batchCount_; ++b) {
    const Batch& batch = batches_[b];
    const FillProgram& p = Program(batch.fill);
    if (&p != inUse) {
      p.program.Use();
      inUse = &p;
    }
    if (batch.fill == Fill::Texture) glBindTexture(GL_TEXTURE_2D, batch.texture);
    // Blending an opaque colour gives that colour, and a software rasteriser would still read every
    // pixel under it: the bars are a third of the screen.
    if (batch.opaque) {
      glDisable(GL_BLEND);
    } else {
      glEnable(GL_BLEND);
    }
    const auto count = static_cast<GLsizei>(batch.pieces.size() * 6);
    glDrawArrays(GL_TRIANGLES, first, count);
    first += count;
  }
  glBindVertexArray(0);
  glEnable(GL_BLEND);
  return static_cast<int>(batchCount_);
}

// Large opaque rounded quads give the pixels their shader covers whole to the plain program,
// unblended; the rest keeps the shader, in pieces that share the whole quad's shape. Smaller or
// translucent ones save too little for what they cost: plain pieces between rounded ones on top
// of each other (an icon's parts) split the pass into more draws.
void GlUiRenderer::CutIntoPieces(std::size_t index) {
  constexpr float kMinWholePixels = 16384;
  const Quad& quad = quads_[index];
  const PixelBox box{quad.rect.x, quad.rect.y, quad.rect.x + quad.rect.width, quad.rect.y + quad.rect.height};
  if (quad.fill != Fill::Rounded || quad.color.a < 1) {
    pieces_.push_back({index, box, quad.fill});
    return;
  }
  const RoundedBox shape{box, quad.radius};
  const BoxList<5> whole = WholeCoverage(shape);
  float wholePixels = 0;
  for (const PixelBox& part : whole) wholePixels += part.Area();
  if (wholePixels < kMinWholePixels) {
    pieces_.push_back({index, box, quad.fill});
    return;
  }
  for (const PixelBox& part : whole) pieces_.push_back({index, part, Fill::Plain});
  for (const PixelBox& part : PartialCoverage(shape)) pieces_.push_back({index, part, Fill::Rounded});
}

// A pixel that a later opaque piece covers ends in that piece's colour whatever was drawn there
// before: plain pieces under it (the bars under the cards) are cut around it. Small holes are
// not worth the extra quads.
void GlUiRenderer::LeaveOutCoveredPixels() {
  constexpr float kMinHolePixels = 4096;
  for (std::size_t h = 0; h < pieces_.size(); ++h) {
    if (!IsOpaque(pieces_[h]) || pieces_[h].box.Area() < kMinHolePixels) continue;
    const std::size_t holeQuad = pieces_[h].quad;
    const PixelBox hole = WholePixels(pieces_[h].box);
    for (std::size_t v = 0; v < pieces_.size(); ++v) {
      const Piece under = pieces_[v];
      if (under.quad >= holeQuad || under.fill != Fill::Plain || !Overlap(under.box, hole)) continue;
      const BoxList<4> rest = Outside(under.box, hole);
      pieces_[v].box = {};
      for (const PixelBox& part : rest) pieces_.push_back({under.quad, part, under.fill});
    }
  }
  std::erase_if(pieces_, [](const Piece& piece) { return piece.box.Empty(); });
  // Pieces of one quad share no pixel, so their order among themselves does not matter.
  std::sort(pieces_.begin(), pieces_.end(), [](const Piece& a, const Piece& b) { return a.quad < b.quad; });
}

// The latest batch of the piece's kind takes it, unless a piece of a batch after that one
// overlaps it: that piece must stay on top.
void GlUiRenderer::AddToBatch(std::size_t index) {
  const Piece& piece = pieces_[index];
  const GLuint texture = piece.fill == Fill::Texture ? quads_[piece.quad].texture.id : 0;
  const bool opaque = IsOpaque(piece);
  for (std::size_t b = batchCount_; b-- > 0;) {
    Batch& batch = batches_[b];
    if (batch.fill == piece.fill && batch.texture == texture && batch.opaque == opaque) {
      batch.pieces.push_back(index);
      return;
    }
    const bool covers = std::any_of(batch.pieces.begin(), batch.pieces.end(),
                                    [&](std::size_t other) { return Overlap(pieces_[other].box, piece.box); });
    if (covers) break;
  }
  if (batchCount_ == batches_.size()) batches_.emplace_back();
  Batch& added = batches_[batchCount_++];
  added.fill = piece.fill;
  added.texture = texture;
  added.opaque = opaque;
  added.pieces.push_back(index);
}

// Rows are whole where the quads reach past their centres; fractions are left to the world.
void GlUiRenderer::FindCoveredRows(Vector2 screenSize) {
  float top = 0, bottom = screenSize.y;
  for (bool grew = true; grew;) {
    grew = false;
    for (const Quad& q : quads_) {
      const bool opaqueAcross = IsOpaque(q.fill, q.color) && q.rect.x <= 0 && q.rect.x + q.rect.width >= screenSize.x;
      if (!opaqueAcross) continue;
      if (q.rect.y <= top && q.rect.y + q.rect.height > top) {
        top = q.rect.y + q.rect.height;
        grew = true;
      }
      if (q.rect.y < bottom && q.rect.y + q.rect.height >= bottom) {
        bottom = q.rect.y;
        grew = true;
      }
    }
  }
  covered_.top = static_cast<int>(std::floor(std::min(top, screenSize.y)));
  covered_.bottom = static_cast<int>(std::floor(screenSize.y - std::max(bottom, top)));
}

void GlUiRenderer::AppendVertices(const Piece& piece) {
  const Quad& quad = quads_[piece.quad];
  const PixelRect& r = quad.rect;
  const GlTextCache::Texture& t = quad.texture;
  const float pageWidth = static_cast<float>(std::max(t.pageWidth, 1));
  const float pageHeight = static_cast<float>(std::max(t.pageHeight, 1));
  const float u0 = static_cast<float>(t.x) / pageWidth, v0 = static_cast<float>(t.y) / pageHeight;
  const float uPerPixel = r.width > 0 ? static_cast<float>(t.inkWidth) / pageWidth / r.width : 0;
  const float vPerPixel = r.height > 0 ? static_cast<float>(t.inkHeight) / pageHeight / r.height : 0;
  const float halfWidth = r.width * 0.5f, halfHeight = r.height * 0.5f;
  const PixelBox& b = piece.box;
  const auto corner = [&](float x, float y) {
    const float localX = x - r.x, localY = y - r.y;
    vertices_.push_back({{x, y},
                         {localX, localY},
                         {u0 + localX * uPerPixel, v0 + localY * vPerPixel},
                         {quad.color.r, quad.color.g, quad.color.b, quad.color.a},
                         {halfWidth, halfHeight, quad.radius}});
  };
  for (const auto& [x, y] : {std::pair{b.left, b.top},
                             {b.right, b.top},
                             {b.right, b.bottom},
                             {b.left, b.top},
                             {b.right, b.bottom},
                             {b.left, b.bottom}}) {
    corner(x, y);
  }
}

void GlUiRenderer::CollectCanvas(const engine::Canvas& canvas, Vector2 screenSize) {
  const Vector2 origin = canvas.CanvasToScreen({0, 0}, screenSize);
  const float pixelsPerCanvasUnit = canvas.CanvasToScreen({1, 0}, screenSize).x - origin.x;
  const engine::GameObject& root = canvas.gameObject();
  engine::ForEachGraphic(
      root, engine::GroupStateAbove(root), [&](const engine::Graphic& graphic, const engine::GroupState& groups) {
        const float alpha = groups.alpha;
        if (alpha <= 0) return;
        const engine::RectTransform& rt = graphic.Rect();
        const engine::Rect r = rt.CanvasRect();
        // Canvas y runs up, screen y down: the rectangle's top edge gives the pixel row it starts at.
        const Vector2 topLeft = canvas.CanvasToScreen({r.x, r.y + r.height}, screenSize);
        const PixelRect rect{topLeft.x, topLeft.y, r.width * pixelsPerCanvasUnit, r.height * pixelsPerCanvasUnit};
        const float pixelsPerUnit = pixelsPerCanvasUnit * rt.CanvasScale();
        switch (graphic.GetKind()) {
          case engine::Graphic::Kind::Image:
            CollectImage(static_cast<const engine::Image&>(graphic), rect, pixelsPerUnit, alpha);
            break;
          case engine::Graphic::Kind::Text:
            CollectText(static_cast<const engine::Text&>(graphic), rect, pixelsPerUnit, alpha);
            break;
        }
      });
}

void GlUiRenderer::CollectImage(const engine::Image& image, const PixelRect& rect, float pixelsPerUnit, float alpha) {
  const engine::Sprite& sprite = image.GetSprite();
  if (sprite.IsEmpty()) return;
  Quad quad;
  quad.rect = rect;
  quad.color = Multiply(image.GetColor(), sprite.color);
  quad.color.a *= alpha;
  const float shorterHalf = std::min(rect.width, rect.height) / 2;
  switch (sprite.shape) {
    case engine::Sprite::Shape::Rectangle: quad.fill = Fill::Plain; break;
    case engine::Sprite::Shape::RoundedRectangle:
      quad.fill = Fill::Rounded;
      quad.radius = std::min(kCornerRadius * pixelsPerUnit, shorterHalf);
      break;
    case engine::Sprite::Shape::Circle:
      quad.fill = Fill::Rounded;
      quad.radius = shorterHalf;
      break;
  }
  const float filledPart = image.GetType() == engine::Image::Type::Filled ? image.FillAmount() : 1.0f;
  quad.rect.width *= filledPart;
  if (quad.color.a > 0 && filledPart > 0) quads_.push_back(quad);
}

// Scaled, linear filtering reaches a texel past the ink: within the laid-out text, that texel is
// blank like the one around the ink on its page.
void GlUiRenderer::WidenByATexel(GlTextCache::Texture& ink) {
  if (ink.inkLeft > 0) {
    --ink.x;
    --ink.inkLeft;
    ++ink.inkWidth;
  }
  if (ink.inkTop > 0) {
    --ink.y;
    --ink.inkTop;
    ++ink.inkHeight;
  }
  if (ink.inkLeft + ink.inkWidth < ink.width) ++ink.inkWidth;
  if (ink.inkTop + ink.inkHeight < ink.height) ++ink.inkHeight;
}

void GlUiRenderer::CollectText(const engine::Text& text, const PixelRect& rect, float pixelsPerUnit, float alpha) {
  const int pixelSize = static_cast<int>(std::lround(text.FontSize() * pixelsPerUnit));
  const int boxWidth = static_cast<int>(std::lround(rect.width));
  const GlTextCache::Texture* texture =
      texts_.Get(text.GetText(), {pixelSize, boxWidth, text.GetAlignment(), text.GetOverflow(), text.GetWeight()});
  if (texture == nullptr) return;
  // A texture capped below the asked size is stretched up to it.
  const float scale = static_cast<float>(pixelSize) / static_cast<float>(texture->pixelSize);
  const float width = static_cast<float>(texture->width) * scale, height = static_cast<float>(texture->height) * scale;
  float x = rect.x + (rect.width - width) / 2;
  if (text.GetAlignment() == engine::Text::Alignment::Left) x = rect.x;
  if (text.GetAlignment() == engine::Text::Alignment::Right) x = rect.x + rect.width - width;
  Quad quad;
  quad.texture = *texture;
  GlTextCache::Texture& ink = quad.texture;
  if (scale != 1) WidenByATexel(ink);
  // Whole pixels keep the glyphs crisp.
  quad.rect = {std::round(x) + static_cast<float>(ink.inkLeft) * scale,
               std::round(rect.y + (rect.height - height) / 2) + static_cast<float>(ink.inkTop) * scale,
               static_cast<float>(ink.inkWidth) * scale, static_cast<float>(ink.inkHeight) * scale};
  quad.color = text.GetColor();
  quad.color.a *= alpha;
  quad.fill = Fill::Texture;
  if (quad.color.a > 0) quads_.push_back(quad);
}

}  // namespace nibblewick::platform
