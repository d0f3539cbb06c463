// WebBackends.h: the browser's parts of the canvas front end: the GL renderer on the page's
// WebGL 2 context (the desktop's renderer in its GLES 3 dialect), the sound and the vibration.
#pragma once

#include "platform/web/WebCanvasFrontEnd.h"

namespace nibblewick::app {

platform::WebCanvasFrontEnd::Backends MakeWebBackends();

}  // namespace nibblewick::app
