// GlTextCache.h: UI texts rendered with SDL2_ttf in DejaVu Sans (and its bold face, found beside
// it; without it bold texts are drawn regular) and kept as GL textures. Texts
// are rendered white and tinted when drawn, so colour tweens cost no new texture; a texture that
// is not drawn for a second is freed. Owned by GlRenderer; needs its GL context.
#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include <SDL_ttf.h>
#include <epoxy/gl.h>

#include "engine/ui/Text.h"

namespace nibblewick::platform {

class GlTextCache {
 public:
  struct Texture {
    GLuint id = 0;
    int width = 0, height = 0;  // pixels
    int pixelSize = 0;          // the font size asked of the cache; capped for huge texts
  };

  // Without a usable font (empty path, unreadable file) one error is logged and nothing is drawn.
  explicit GlTextCache(const std::string& fontPath);
  ~GlTextCache();
  GlTextCache(const GlTextCache&) = delete;
  GlTextCache& operator=(const GlTextCache&) = delete;

  // DejaVuSans.ttf from the system's fonts; empty when it is not installed.
  static std::string FindDefaultFont();

  // How a text is laid out: its font size and the box it goes in, both in pixels.
  struct Layout {
    int pixelSize = 0;
    int boxWidth = 0;
    engine::Text::Alignment alignment = engine::Text::Alignment::Center;
    engine::Text::Overflow overflow = engine::Text::Overflow::Wrap;
    engine::Text::Weight weight = engine::Text::Weight::Regular;
  };

  // The text at the layout's size; when one line is wider than the box it is wrapped at the
  // box's width (lines aligned as asked) or drawn with smaller glyphs until it fits, as the
  // layout's overflow says. Null for empty text or without a font.
  const Texture* Get(const std::string& text, const Layout& layout);
  // Called once per drawn frame: frees the textures no Get asked for lately.
  void EndFrame();

 private:
  // Looked up by a view of the text, so that finding a cached texture copies no string.
  struct KeyView {
    std::string_view text;
    int pixelSize;
    int boxWidth;
    engine::Text::Alignment alignment;
    engine::Text::Overflow overflow;
    engine::Text::Weight weight;
    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads the defaulted comparison's 0
    auto operator<=>(const KeyView&) const = default;
  };
  struct Key {
    std::string text;
    int pixelSize;
    int boxWidth;
    engine::Text::Alignment alignment;
    engine::Text::Overflow overflow;
    engine::Text::Weight weight;
    KeyView View() const { return {text, pixelSize, boxWidth, alignment, overflow, weight}; }
  };
  struct KeyOrder {
    using is_transparent = void;
    static KeyView ViewOf(const Key& k) { return k.View(); }
    static KeyView ViewOf(const KeyView& k) { return k; }
    bool operator()(const auto& a, const auto& b) const { return ViewOf(a) < ViewOf(b); }
  };
  struct Entry {
    Texture texture;
    std::uint64_t lastUsedFrame = 0;
  };

  Texture Render(const Key& key);
  // The largest font size up to key's at which the text's one line fits its box.
  int FittingSize(TTF_Font* font, const Key& key);
  TTF_Font* FontFor(engine::Text::Weight weight) const;

  bool ttfUp_ = false;            // TTF_Init succeeded; undone in the destructor
  TTF_Font* font_ = nullptr;      // owned; null without a font
  TTF_Font* boldFont_ = nullptr;  // owned; null without a bold face
  std::map<Key, Entry, KeyOrder> entries_;
  std::uint64_t frame_ = 0;
};

}  // namespace nibblewick::platform
