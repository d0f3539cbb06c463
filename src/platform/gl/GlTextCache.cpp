// GlTextCache.cpp: fitting texts to their boxes and placing their coverage on atlas pages.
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
constexpr int kPageSize = 2048;            // texels a side; a text larger than that gets a page of its own

// The box around a bitmap's covered pixels; a blank bitmap keeps one blank pixel, so that its
// text stays cached like any other.
struct Ink {
  int left = 0, top = 0, width = 1, height = 1;  // pixels
};
Ink InkOf(const TextRasteriser::Bitmap& bitmap) {
  int left = bitmap.width, right = -1, top = bitmap.height, bottom = -1;
  for (int y = 0; y < bitmap.height; ++y) {
    const std::uint8_t* row =
        bitmap.coverage.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.width);
    const auto covered = [](std::uint8_t c) { return c != 0; };
    const std::uint8_t* first = std::find_if(row, row + bitmap.width, covered);
    if (first == row + bitmap.width) continue;
    const std::uint8_t* last =
        std::find_if(std::reverse_iterator(row + bitmap.width), std::reverse_iterator(first), covered).base() - 1;
    left = std::min(left, static_cast<int>(first - row));
    right = std::max(right, static_cast<int>(last - row));
    top = std::min(top, y);
    bottom = y;
  }
  if (right < 0) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

GlTextCache::GlTextCache(const std::string& fontFolder) : rasteriser_(fontFolder) {}

GlTextCache::~GlTextCache() {
  for (auto& [id, page] : pages_) glDeleteTextures(1, &page.id);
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
  if (it != entries_.end() && pages_.at(it->second.texture.id).full && !pages_.at(it->second.texture.id).solo) {
    // Moved to the open page, so that the full one empties and is freed.
    Release(it->second.texture.id);
    entries_.erase(it);
    it = entries_.end();
  }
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
    Release(item.second.texture.id);
    return true;
  });
  // Only now: the frame just drawn may have used a page emptied during it.
  std::erase_if(pages_, [](auto& item) {
    if (!item.second.full || item.second.texts > 0) return false;
    glDeleteTextures(1, &item.second.id);
    return true;
  });
}

void GlTextCache::Release(GLuint pageId) { --pages_.at(pageId).texts; }

GlTextCache::Placement GlTextCache::Place(int width, int height) {
  if (openPage_ != 0) {
    Page& open = pages_.at(openPage_);
    if (const auto slot = open.packer.Place(width, height)) return {&open, *slot};
    open.full = true;
    openPage_ = 0;
  }
  const bool solo = width + 2 * ShelfPacker::kGap > kPageSize || height + 2 * ShelfPacker::kGap > kPageSize;
  const int pageWidth = solo ? width + 2 * ShelfPacker::kGap : kPageSize;
  const int pageHeight = solo ? height + 2 * ShelfPacker::kGap : kPageSize;
  Page page{0, ShelfPacker(pageWidth, pageHeight), 0, solo, solo};
  // Cleared, so that the gaps around each text filter to nothing.
  const std::vector<std::uint8_t> clear(static_cast<std::size_t>(pageWidth) * static_cast<std::size_t>(pageHeight), 0);
  glGenTextures(1, &page.id);
  glBindTexture(GL_TEXTURE_2D, page.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, pageWidth, pageHeight, 0, GL_RED, GL_UNSIGNED_BYTE, clear.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  const ShelfPacker::Slot slot = page.packer.Place(width, height).value_or(ShelfPacker::Slot{});
  if (!solo) openPage_ = page.id;
  return {&pages_.emplace(page.id, page).first->second, slot};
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
  const Ink ink = InkOf(bitmap);
  const auto [pagePointer, slot] = Place(ink.width, ink.height);
  Page& page = *pagePointer;
  ++page.texts;
  glBindTexture(GL_TEXTURE_2D, page.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, bitmap.width);
  const std::size_t inkStart =
      static_cast<std::size_t>(ink.top) * static_cast<std::size_t>(bitmap.width) + static_cast<std::size_t>(ink.left);
  glTexSubImage2D(GL_TEXTURE_2D, 0, slot.x, slot.y, ink.width, ink.height, GL_RED, GL_UNSIGNED_BYTE,
                  bitmap.coverage.data() + inkStart);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  return {.id = page.id,
          .x = slot.x,
          .y = slot.y,
          .width = bitmap.width,
          .height = bitmap.height,
          .inkLeft = ink.left,
          .inkTop = ink.top,
          .inkWidth = ink.width,
          .inkHeight = ink.height,
          .pageWidth = page.packer.Width(),
          .pageHeight = page.packer.Height(),
          .pixelSize = key.pixelSize};
}

}  // namespace nibblewick::platform
