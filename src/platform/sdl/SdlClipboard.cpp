// SdlClipboard.cpp: SDL hands out the clipboard's text as UTF-8 it allocates; it is freed here.
#include "platform/sdl/SdlClipboard.h"

#include <memory>

#include <SDL.h>

namespace nibblewick::platform {

std::optional<std::string> SdlClipboard::GetText() {
  if (SDL_HasClipboardText() != SDL_TRUE) return std::nullopt;
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  if (text == nullptr) return std::nullopt;
  return std::string(text.get());
}

bool SdlClipboard::SetText(std::string_view text) { return SDL_SetClipboardText(std::string(text).c_str()) == 0; }

}  // namespace nibblewick::platform
