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

// A partly filled image is cut at its fill here, so that no fragment past it runs at all.
constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aCorner;
uniform vec4 uRect;
uniform vec2 uScreen;
uniform float uFill;
out vec2 vLocal;
out vec2 vTexCoord;
void main() {
  vTexCoord = aCorner * vec2(uFill, 1.0);
  vLocal = vTexCoord * uRect.zw;
  vec2 pixel = uRect.xy + vLocal;
  gl_Position = vec4(pixel.x / uScreen.x * 2.0 - 1.0, 1.0 - pixel.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// One fragment program per kind of fill rather than one that branches on it: a software
// rasteriser runs both sides of a branch for every pixel, and the texture fetch of text is by
// far the dearest part, paid by every pixel of the large plain bars too.
constexpr const char* kPlainFragment = R"(
uniform vec4 uColor;
out vec4 fragColor;
void main() {
  fragColor = uColor;
}
)";

// Rounded rectangles, and circles (pills when not square) as rectangles rounded by half their
// shorter side: coverage from the signed distance to the outline, one pixel wide.
constexpr const char* kRoundedFragment = R"(
in vec2 vLocal;
uniform vec4 uRect;
uniform vec4 uColor;
uniform float uRadius;
uniform float uFill;
out vec4 fragColor;
void main() {
  // A filled bar is its shape drawn as wide as the fill, so its end is rounded like the track.
  vec2 halfSize = vec2(uRect.z * uFill, uRect.w) * 0.5;
  float radius = min(uRadius, min(halfSize.x, halfSize.y));
  vec2 q = abs(vLocal - halfSize) - (halfSize - vec2(radius));
  float distance = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
  float alpha = uColor.a * clamp(0.5 - distance, 0.0, 1.0);
  if (alpha <= 0.0) discard;
  fragColor = vec4(uColor.rgb, alpha);
}
)";

constexpr const char* kTextureFragment = R"(
in vec2 vTexCoord;
uniform vec4 uColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  vec4 color = uColor * texture(uTexture, vTexCoord);
  if (color.a <= 0.0) discard;
  fragColor = color;
}
)";

constexpr float kCornerRadius = 26;  // canvas units, for rounded rectangles

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

GlUiRenderer::FillProgram::FillProgram(GlDialect dialect, const char* fragmentBody)
    : program(dialect, kVertex, fragmentBody),
      rect(program.Uniform("uRect")),
      color(program.Uniform("uColor")),
      radius(program.Uniform("uRadius")),
      fill(program.Uniform("uFill")),
      screen(program.Uniform("uScreen")) {}

GlUiRenderer::GlUiRenderer(GlDialect dialect, GlTextCache& texts)
    : programs_{FillProgram(dialect, kPlainFragment), FillProgram(dialect, kRoundedFragment),
                FillProgram(dialect, kTextureFragment)},
      texts_(texts) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &corners_);
  glBindVertexArray(vao_);
  const float corners[] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
  glBindBuffer(GL_ARRAY_BUFFER, corners_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glBindVertexArray(0);
}

GlUiRenderer::~GlUiRenderer() {
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(1, &corners_);
}

void GlUiRenderer::Draw(const engine::Engine& engine, Vector2 screenSize) {
  engine::Canvas::ListInDrawOrder(engine, canvases_);
  // GL ignores a uniform the program has not got (location -1).
  for (const FillProgram& p : programs_) {
    p.program.Use();
    glUniform2f(p.screen, screenSize.x, screenSize.y);
    glUniform1i(p.program.Uniform("uTexture"), 0);
  }
  current_ = static_cast<Fill>(programs_.size() - 1);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  for (const engine::Canvas* canvas : canvases_) DrawCanvas(*canvas, screenSize);
  glBindVertexArray(0);
}

void GlUiRenderer::DrawCanvas(const engine::Canvas& canvas, Vector2 screenSize) {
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
            DrawImage(static_cast<const engine::Image&>(graphic), rect, pixelsPerUnit, alpha);
            break;
          case engine::Graphic::Kind::Text:
            DrawText(static_cast<const engine::Text&>(graphic), rect, pixelsPerUnit, alpha);
            break;
        }
      });
}

void GlUiRenderer::DrawImage(const engine::Image& image, const PixelRect& rect, float pixelsPerUnit, float alpha) {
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
  quad.filledPart = image.GetType() == engine::Image::Type::Filled ? image.FillAmount() : 1.0f;
  if (quad.color.a > 0 && quad.filledPart > 0) DrawQuad(quad);
}

void GlUiRenderer::DrawText(const engine::Text& text, const PixelRect& rect, float pixelsPerUnit, float alpha) {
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
  // Whole pixels keep the glyphs crisp.
  quad.rect = {std::round(x), std::round(rect.y + (rect.height - height) / 2), width, height};
  quad.color = text.GetColor();
  quad.color.a *= alpha;
  quad.fill = Fill::Texture;
  quad.texture = texture->id;
  if (quad.color.a > 0) DrawQuad(quad);
}

void GlUiRenderer::DrawQuad(const Quad& quad) {
  const FillProgram& p = Program(quad.fill);
  if (quad.fill != current_) {
    p.program.Use();
    current_ = quad.fill;
  }
  glUniform4f(p.rect, quad.rect.x, quad.rect.y, quad.rect.width, quad.rect.height);
  glUniform4f(p.color, quad.color.r, quad.color.g, quad.color.b, quad.color.a);
  if (quad.fill == Fill::Rounded) glUniform1f(p.radius, quad.radius);
  glUniform1f(p.fill, quad.filledPart);
  if (quad.texture != 0) glBindTexture(GL_TEXTURE_2D, quad.texture);
  glDrawArrays(GL_TRIANGLES, 0, 6);
}

}  // namespace nibblewick::platform
