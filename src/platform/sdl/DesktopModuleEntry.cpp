// DesktopModuleEntry.cpp: the export of the desktop front-end module (see DesktopModule.h).
#include "platform/sdl/DesktopModule.h"
#include "platform/sdl/SdlFrontEnd.h"

#include <type_traits>

extern "C" __attribute__((visibility("default"))) nibblewick::engine::FrontEnd* NibblewickOpenDesktopFrontEnd(
    const nibblewick::platform::WindowRequest& request, std::string& error) {
  // The executable calls the export through this type: a change on one side must not compile.
  static_assert(
      std::is_same_v<decltype(&NibblewickOpenDesktopFrontEnd), nibblewick::platform::OpenDesktopFrontEndFunction>);
  return nibblewick::platform::SdlFrontEnd::Open(request, error).release();
}
