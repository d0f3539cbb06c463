// AnimatedCharacter.cpp
#include "games/flies/AnimatedCharacter.h"

#include <string>

#include "engine/diagnostics/Log.h"

namespace nibblewick {

// Start only warns about missing states, once for each of the four when there is no animator, and
// Play then does nothing.
void AnimatedCharacter::Start() {
  for (const char* state : {kIdle, kTwoHand, kOneHand, kOneFast}) {
    if (!animator || !animator->HasState(state)) engine::Log::Warning(std::string("character has no state ") + state);
  }
}

void AnimatedCharacter::Play(const char* state) {
  if (animator) animator->Play(state);
}

}  // namespace nibblewick
