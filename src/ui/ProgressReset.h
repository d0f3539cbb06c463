// ProgressReset.h: asking for the one-time wipe of the saved game. The settings panel asks; the
// loading scene of the next start performs it before anything reads the store, so the running
// game never sees its records vanish underneath it.
#pragma once

namespace nibblewick {

// The stored flag: true while a wipe waits for the next start.
inline constexpr const char* IS_RESET_KEY = "IsReset";

void RequestProgressReset();

}  // namespace nibblewick
