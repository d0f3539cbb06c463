// GlTextCache.cpp: fitting texts to their boxes and uploading them as RGBA textures.
#include "platform/gl/GlTextCache.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace nibblewick::platform {
namespace {

constexpr std::uint64_t kKeepFrames = 60;  // unused this many frames: freed
constexpr int kMaxPixelSize = 400;         // beyond this a text is drawn from a scaled-up texture
constexpr int kSmallestFit = 6;            // pixels; a shrinking text gets no smaller
constexpr int kFitTries = 4;               // sizes tried when shrinking a text into its box

}  // namespace

GlTextCache::GlTextCache(const std::string& fontFolder) : rasteriser_(fontFolder) {}

GlTextCache::~GlTextCache() {
  for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.texture.id);
}

const GlTextCache::Texture* GlTextCache::Get(const std::string& text, const Layout& layout) {
  if (!rasteriser_.HasFont() || text.empty() || layout.pixelSize <= 0) return nullptr;
  const KeyView view{text,
                     std::min(layout.pixelSize, kMaxPixelSize),
                     std::max(layout.boxWidth, 1),
                     layout.alignment,
                     layout.overflow,
                     layout.weight};
  auto it = entries_.find(view);
  if (it == entries_.end()) {
    Key key{text, view.pixelSize, view.boxWidth, layout.alignment, layout.overflow, layout.weight};
    const Texture texture = Render(key);
    if (texture.id == 0) return nullptr;
    it = entries_.emplace(std::move(key), Entry{texture, frame_}).first;
  }
  it->second.lastUsedFrame = frame_;
  return &it->second.texture;
}

void GlTextCache::EndFrame() {
  ++frame_;
  std::erase_if(entries_, [this](auto& item) {
    if (frame_ - item.second.lastUsedFrame <= kKeepFrames) return false;
    glDeleteTextures(1, &item.second.texture.id);
    return true;
  });
}

int GlTextCache::FittingSize(const Key& key) {
  int size = key.pixelSize;
  for (int tries = 0; tries < kFitTries && size > kSmallestFit; ++tries) {
    const int width = rasteriser_.Width(key.text, key.weight, size);
    if (width <= key.boxWidth) break;
    // Glyphs grow about in proportion to the size, rounding aside; the next try checks.
    size = std::max(kSmallestFit, std::min(size - 1, size * key.boxWidth / width));
  }
  return size;
}

GlTextCache::Texture GlTextCache::Render(const Key& key) {
  // Text with its own line breaks is wrapped whatever it asks: one line cannot hold it.
  const bool breaks = key.text.find('\n') != std::string::npos;
  const bool shrink = key.overflow == engine::Text::Overflow::Shrink && !breaks;
  const int size = shrink ? FittingSize(key) : key.pixelSize;
  const TextRasteriser::Bitmap bitmap =
      rasteriser_.Render(key.text, key.weight, size, shrink ? 0 : key.boxWidth, key.alignment);
  if (bitmap.coverage.empty()) return {};
  // White glyphs whose alpha is the coverage: the UI shader tints them, whatever the colour.
  std::vector<std::uint8_t> rgba(bitmap.coverage.size() * 4, 255);
  for (std::size_t i = 0; i < bitmap.coverage.size(); ++i) rgba[i * 4 + 3] = bitmap.coverage[i];
  Texture texture{0, bitmap.width, bitmap.height, key.pixelSize};
  glGenTextures(1, &texture.id);
  glBindTexture(GL_TEXTURE_2D, texture.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

}  // namespace nibblewick::platform
