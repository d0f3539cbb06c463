// execinfo.h: the stack walk the crash report asks for, on a target that has none. WebAssembly
// code cannot read its own call stack and a trap never reaches a signal handler, so the fatal
// report is never written there; the non-fatal reports work as on the desktop.
#pragma once

inline int backtrace(void** /*frames*/, int /*size*/) { return 0; }
