// GlApi.h: where the renderer's GL declarations come from. The renderer uses only what OpenGL 3.3
// core and OpenGL ES 3.0 (WebGL 2) share, so one set of sources serves the desktop, where libepoxy
// resolves the entry points of whichever context the window made, and the browser, whose WebGL 2
// context the compiler's own GLES 3 header describes. Include this, never a GL header directly.
#pragma once

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>  // IWYU pragma: export
#else
#include <epoxy/gl.h>  // IWYU pragma: export
#endif
