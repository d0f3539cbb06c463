// ProgressReset.h: the one-time wipe of the saved game. The settings panel asks for it; the
// next start performs it before anything reads the store, so the running game never sees its
// records vanish underneath it.
#pragma once

namespace nibblewick {

// The stored flag: true while a wipe waits for the next start.
inline constexpr const char* IS_RESET_KEY = "IsReset";

void RequestProgressReset();
// Called at start-up once the store is installed and before any game state is read: when a
// wipe was asked for, deletes every key, flushes the store and clears the flag, so the wipe
// happens once. Returns whether it wiped.
bool ResetProgressIfRequested();

}  // namespace nibblewick
