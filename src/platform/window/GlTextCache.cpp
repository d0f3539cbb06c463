// GlTextCache.cpp: rasterising with SDL2_ttf and uploading as RGBA textures.
#include "platform/window/GlTextCache.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include <fmt/format.h>

#include "engine/diagnostics/Log.h"

namespace nibblewick::platform {
namespace {

constexpr std::uint64_t kKeepFrames = 60;                 // unused this many frames: freed
constexpr int kMaxPixelSize = 400;                        // beyond this a text is drawn from a scaled-up texture
constexpr int kFontOpenSize = 48;                         // any size; Render sets the one it needs
constexpr int kSmallestFit = 6;                           // pixels; a shrinking text gets no smaller
constexpr int kFitTries = 4;                              // sizes tried when shrinking a text into its box
constexpr const char* kBoldFace = "DejaVuSans-Bold.ttf";  // beside the regular face

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The value affects only text of several lines, where SDL2_ttf places the shorter lines within the
// surface. The return after the switch answers for a value outside the enumeration.
int WrappedAlign(engine::Text::Alignment alignment) {
  switch (alignment) {
    case engine::Text::Alignment::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case engine::Text::Alignment::Center: return TTF_WRAPPED_ALIGN_CENTER;
    case engine::Text::Alignment::Right: return TTF_WRAPPED_ALIGN_RIGHT;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

// The usual Debian path is tried first because it spares a walk through the whole font tree. The
// error_code overloads turn a missing folder into an empty result instead of an exception.
std::string GlTextCache::FindDefaultFont() {
  const std::filesystem::path debian = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::error_code ec;
  if (std::filesystem::is_regular_file(debian, ec)) return debian.string();
  // Other distributions keep the same file in a folder of their own.
  for (auto it = std::filesystem::recursive_directory_iterator("/usr/share/fonts", ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->path().filename() == "DejaVuSans.ttf") return it->path().string();
  }
  return {};
}

GlTextCache::GlTextCache(const std::string& fontPath) {
  if (TTF_Init() != 0) {
    engine::Log::Error(fmt::format("cannot start SDL2_ttf: {}; texts are not drawn", TTF_GetError()));
    return;
  }
  // Set before the font checks, so the destructor balances TTF_Init with TTF_Quit even when no
  // font was opened.
  ttfUp_ = true;
  if (fontPath.empty()) {
    engine::Log::Error("no DejaVuSans.ttf under /usr/share/fonts (package fonts-dejavu-core): texts are not drawn");
    return;
  }
  font_ = TTF_OpenFont(fontPath.c_str(), kFontOpenSize);
  if (font_ == nullptr) {
    engine::Log::Error(fmt::format("cannot open font {}: {}; texts are not drawn", fontPath, TTF_GetError()));
    return;
  }
  const std::filesystem::path bold = std::filesystem::path(fontPath).replace_filename(kBoldFace);
  boldFont_ = TTF_OpenFont(bold.string().c_str(), kFontOpenSize);
  if (boldFont_ == nullptr)
    engine::Log::Warning(fmt::format("no {} beside {}: bold texts are drawn regular", kBoldFace, fontPath));
}

GlTextCache::~GlTextCache() {
  // The entries hold bare GL names, so the textures must be deleted explicitly. Fonts have to be
  // closed before TTF_Quit.
  for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.texture.id);
  if (boldFont_ != nullptr) TTF_CloseFont(boldFont_);
  if (font_ != nullptr) TTF_CloseFont(font_);
  if (ttfUp_) TTF_Quit();
}

// The pointer leads into a map node, which later insertions do not move; it holds until EndFrame
// drops the entry.
const GlTextCache::Texture* GlTextCache::Get(const std::string& text, const Layout& layout) {
  if (font_ == nullptr || text.empty() || layout.pixelSize <= 0) return nullptr;
  // Sizes 500 and 900 both become 400 and share one texture. A width of at least 1 keeps a
  // negative one from turning huge in Render's cast to Uint32.
  const KeyView view{text,
                     std::min(layout.pixelSize, kMaxPixelSize),
                     std::max(layout.boxWidth, 1),
                     layout.alignment,
                     layout.overflow,
                     layout.weight};
  auto it = entries_.find(view);
  if (it == entries_.end()) {
    // Built from the clamped values; with the raw ones the next lookup would miss this entry.
    Key key{text, view.pixelSize, view.boxWidth, layout.alignment, layout.overflow, layout.weight};
    const Texture texture = Render(key);
    // A failed rendering is not stored, so the next Get tries again.
    if (texture.id == 0) return nullptr;
    it = entries_.emplace(std::move(key), Entry{texture, frame_}).first;
  }
  it->second.lastUsedFrame = frame_;
  return &it->second.texture;
}

// With kKeepFrames at 60, a texture last used in frame 10 survives while frame_ is up to 70 and is
// freed when it reaches 71.
void GlTextCache::EndFrame() {
  ++frame_;
  std::erase_if(entries_, [this](auto& item) {
    if (frame_ - item.second.lastUsedFrame <= kKeepFrames) return false;
    glDeleteTextures(1, &item.second.texture.id);
    return true;
  });
}

TTF_Font* GlTextCache::FontFor(engine::Text::Weight weight) const {
  return weight == engine::Text::Weight::Bold && boldFont_ != nullptr ? boldFont_ : font_;
}

// Measures and shrinks in proportion: size 40 giving 500 pixels in a box of 300 leads to 40 * 300
// / 500 = 24, which is measured next. The size - 1 bound makes each step shrink. The font is left
// at the last size tried, so Render sets it again.
int GlTextCache::FittingSize(TTF_Font* font, const Key& key) {
  int size = key.pixelSize;
  for (int tries = 0; tries < kFitTries && size > kSmallestFit; ++tries) {
    TTF_SetFontSize(font, size);
    int width = 0, height = 0;
    TTF_SizeUTF8(font, key.text.c_str(), &width, &height);
    // Past this line width exceeds boxWidth, which Get keeps at 1 or more, so the division below
    // never meets zero.
    if (width <= key.boxWidth) break;
    // Glyphs grow about in proportion to the size, hinting aside; the next try checks.
    size = std::max(kSmallestFit, std::min(size - 1, size * key.boxWidth / width));
  }
  return size;
}

GlTextCache::Texture GlTextCache::Render(const Key& key) {
  // Text with its own line breaks is wrapped whatever it asks: one line cannot hold it.
  const bool breaks = key.text.find('\n') != std::string::npos;
  const bool shrink = key.overflow == engine::Text::Overflow::Shrink && !breaks;
  TTF_Font* font = FontFor(key.weight);
  TTF_SetFontSize(font, shrink ? FittingSize(font, key) : key.pixelSize);
  TTF_SetFontWrappedAlign(font, WrappedAlign(key.alignment));
  int width = 0, height = 0;
  TTF_SizeUTF8(font, key.text.c_str(), &width, &height);
  // A shrunk text stays on one line even if it is still too wide at the smallest size.
  const bool wrap = breaks || (!shrink && width > key.boxWidth);
  const SDL_Color white{255, 255, 255, 255};
  SurfacePtr rendered(
      wrap ? TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), white, static_cast<Uint32>(key.boxWidth))
           : TTF_RenderUTF8_Blended(font, key.text.c_str(), white),
      &SDL_FreeSurface);
  if (!rendered) return {};
  // SDL2_ttf hands out ARGB8888; ABGR8888 is R, G, B, A in memory order, which GL_RGBA reads.
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ABGR8888, 0), &SDL_FreeSurface);
  if (!rgba) return {};
  // Records the size asked for, not the shrunk one: DrawText scales by their ratio, and would
  // stretch a text shrunk from 40 to 24 back up.
  Texture texture{0, rgba->w, rgba->h, key.pixelSize};
  glGenTextures(1, &texture.id);
  glBindTexture(GL_TEXTURE_2D, texture.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Rows may be padded, so GL is told the pitch in pixels, at four bytes each. It is reset below
  // because the setting would skew later uploads.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  // There are no mipmaps, and GL's default minifying filter would leave the texture incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

}  // namespace nibblewick::platform
