// SplashScreen.cpp
#include "ui/SplashScreen.h"

#include "engine/Engine.h"

namespace nibblewick {

void SplashScreen::LoadGame() {
  Invoke("LoadScene", kDelaySeconds, [this] { LoadScene(); });
}

// NOTE: queued rather than immediate: an immediate load would destroy this component while its
// own invocation runs; the queued one replaces the splash in the next frame's scene phase.
void SplashScreen::LoadScene() { engine().Scenes().LoadSceneAsync(kLoadingSceneIndex); }

}  // namespace nibblewick
