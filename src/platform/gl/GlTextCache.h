// GlTextCache.h: UI texts rasterised by the shared TextRasteriser and kept as GL textures. Texts
// are rendered white and tinted when drawn, so colour tweens cost no new texture; a texture that
// is not drawn for a second is freed. Owned by GlRenderer; needs its GL context.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/ui/Text.h"
#include "platform/gl/GlApi.h"
#include "platform/text/TextRasteriser.h"

namespace nibblewick::platform {

class GlTextCache {
 public:
  struct Texture {
    GLuint id = 0;
    int width = 0, height = 0;  // pixels
    int pixelSize = 0;          // the font size asked of the cache; capped for huge texts
  };

  // Fonts from fontFolder (see TextRasteriser); without a usable one nothing is drawn.
  explicit GlTextCache(const std::string& fontFolder);
  ~GlTextCache();
  GlTextCache(const GlTextCache&) = delete;
  GlTextCache& operator=(const GlTextCache&) = delete;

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
    // NOTE: spelled out, not a defaulted <=>: the browser build's libc++ gives string_view no <=>.
    friend bool operator<(const KeyView& a, const KeyView& b) {
      return std::tie(a.text, a.pixelSize, a.boxWidth, a.alignment, a.overflow, a.weight) <
             std::tie(b.text, b.pixelSize, b.boxWidth, b.alignment, b.overflow, b.weight);
    }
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
  int FittingSize(const Key& key);

  TextRasteriser rasteriser_;
  std::map<Key, Entry, KeyOrder> entries_;
  std::uint64_t frame_ = 0;
};

}  // namespace nibblewick::platform
