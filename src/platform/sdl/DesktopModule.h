// DesktopModule.h: what the executable and the desktop front-end module (the SDL2 window, the GL
// renderer and SDL2_mixer sound, built as a shared module) agree on. The executable loads the
// module only when it opens a window, so a headless run never loads SDL, GL or the sound stack.
// The module resolves the engine's symbols against the executable that loads it, so it only
// works with the executable it was built with.
#pragma once

#include <string>

#include "engine/render/Screen.h"

namespace nibblewick::engine {
class FrontEnd;
}

namespace nibblewick::platform {

// The module's file, installed beside the executable.
inline constexpr const char* kDesktopModuleFile = "libnibblewick_desktop.so";
inline constexpr const char* kOpenDesktopFrontEndSymbol = "NibblewickOpenDesktopFrontEnd";

struct WindowRequest {
  std::string title;
  int width = 0, height = 0;  // the window in pixels; 0 sizes it to fit the desktop, portrait
  engine::SafeInsets safeArea;
  std::string fontFolder;  // see TextRasteriser
};

// The module's one export: a new front end owned by the caller, or null with error saying why
// nothing can be shown in a few words ("no display (...)", "cannot draw in the window (...)").
using OpenDesktopFrontEndFunction = engine::FrontEnd* (*)(const WindowRequest& request, std::string& error);

}  // namespace nibblewick::platform
