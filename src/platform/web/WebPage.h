// WebPage.h: the game's calls into its page (web/index.html's nibblewickPage): the message that
// covers the game, the notice line over it, the safe areas from env(safe-area-inset-*) and the
// status the tests and the benchmark read. Browser builds only; every call is synchronous.
#pragma once

#include <string>

#include "engine/render/Screen.h"

namespace nibblewick::platform::web_page {

// Covers the game with text until HideError (a lost graphics context, still loading).
void ShowError(const std::string& text);
void HideError();
// Covers the game with text for good: it cannot go on.
void Stop(const std::string& text);
// One line over the bottom of the game for a few seconds; the game plays on.
void ShowNotice(const std::string& text);
// The top and bottom safe areas in CSS pixels.
engine::SafeInsets CssSafeArea();
// Rewrites window.nibblewickStatus from a JSON object.
void PublishStatus(const std::string& json);

}  // namespace nibblewick::platform::web_page
