// RemoteConfigParticipants.h: the one place that makes the game's remote-config participants
// known to the type lookup the fetch asks. Called where the services are wired (the executable,
// its benchmarks and the tests that boot the game), so a program that links the config library
// chooses its participants instead of getting them from static initialisers it cannot see.
#pragma once

namespace nibblewick::config {

// Registers the A/B, ad-setting and game-default participants; registering again replaces the
// entries, so a second call changes nothing.
void RegisterRemoteConfigParticipants();

}  // namespace nibblewick::config
