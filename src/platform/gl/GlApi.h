// GlApi.h: where the renderer's GL declarations come from. The renderer uses only what OpenGL 3.3
// core and OpenGL ES 3.0 (WebGL 2) share, so one set of sources serves the desktop, where libepoxy
// resolves the entry points of whichever context the window made, and the browser, whose WebGL 2
// context the compiler's own GLES 3 header describes. Include this, never a GL header directly.
// NIBBLEWICK_GLES3_HEADERS picks the GLES 3 header on the desktop too, so the test build proves
// that nothing beyond it is used.
#pragma once

#if defined(__EMSCRIPTEN__) || defined(NIBBLEWICK_GLES3_HEADERS)
#include <GLES3/gl3.h>  // IWYU pragma: export
// Smooth lines are the desktop profile's; the world pass enables them on an OpenGL 3.3 context only.
#ifndef GL_LINE_SMOOTH
#define GL_LINE_SMOOTH 0x0B20
#endif
#else
#include <epoxy/gl.h>  // IWYU pragma: export
#endif
