// DesktopFrontEnd.h: the desktop window front end, loaded from its module (see
// platform/sdl/DesktopModule.h) when the first window opens.
#pragma once

#include <memory>
#include <string>

#include "engine/frontend/FrontEnd.h"
#include "platform/sdl/DesktopModule.h"

namespace nibblewick::app {

// Null when nothing can be shown; error then says why in a few words: the module's file that is
// missing or cannot be loaded, or the module's own reason ("no display (...)").
std::unique_ptr<engine::FrontEnd> OpenDesktopFrontEnd(const platform::WindowRequest& request, std::string& error);

}  // namespace nibblewick::app
