// GlTextCache.h: UI texts rasterised by the shared TextRasteriser and kept on shared atlas pages
// (single-channel GL textures of their coverage), so that the UI pass draws every text of a page
// in one call. Texts are tinted when drawn, so colour tweens cost no new raster; a text that is
// not drawn for a second is dropped. A full page takes no more texts: its texts still in use move
// to a fresh page when next asked for, and the page is freed once none is left on it. Owned by
// GlRenderer; needs its GL context.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/ui/Text.h"
#include "platform/gl/GlApi.h"
#include "platform/gl/ShelfPacker.h"
#include "platform/text/TextRasteriser.h"

namespace nibblewick::platform {

class GlTextCache {
 public:
  // Where a text lies on its page. Only its ink (the box around its coverage) is kept there: the
  // blank margins of its lines would cost the UI pass a texture read a pixel for nothing.
  struct Texture {
    GLuint id = 0;                      // the page's texture
    int x = 0, y = 0;                   // the ink's first texel on the page
    int width = 0, height = 0;          // pixels: the laid-out text, blank margins included
    int inkLeft = 0, inkTop = 0;        // pixels from the laid-out text's top-left to its ink
    int inkWidth = 0, inkHeight = 0;    // pixels (texels on the page)
    int pageWidth = 0, pageHeight = 0;  // texels
    int pixelSize = 0;                  // the font size asked of the cache; capped for huge texts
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
  struct Page {
    GLuint id = 0;
    ShelfPacker packer;
    int texts = 0;      // entries placed on it and not yet dropped
    bool full = false;  // takes no more texts
    bool solo = false;  // made for one text too large for a shared page
  };
  struct Placement {
    Page* page = nullptr;  // in pages_
    ShelfPacker::Slot slot;
  };

  // Rasterises the text onto the open page (a new one when it is full); id 0 when nothing shows.
  Texture Render(const Key& key);
  // Room for a width x height text: on the open page, or on a new one when it has none left.
  Placement Place(int width, int height);
  void Release(GLuint pageId);
  // The largest font size up to key's at which the text's one line fits its box.
  int FittingSize(const Key& key);

  TextRasteriser rasteriser_;
  std::map<Key, Entry, KeyOrder> entries_;
  std::map<GLuint, Page> pages_;  // by texture id
  GLuint openPage_ = 0;           // where new texts go; 0 before the first
  std::uint64_t frame_ = 0;
};

}  // namespace nibblewick::platform
