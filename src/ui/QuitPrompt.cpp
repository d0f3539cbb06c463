// QuitPrompt.cpp
#include "ui/QuitPrompt.h"

#include "engine/Engine.h"
#include "ui/PopupExtensions.h"

namespace nibblewick {

// Toggles the quit question: an active popup is hidden and forgotten, otherwise a new one is
// asked.
void QuitPrompt::OnBackPressed(engine::Engine& engine) {
  if (auto* open = asking_.Get(); open != nullptr && open->gameObject().ActiveSelf()) {
    open->Hide();
    asking_ = nullptr;
    return;
  }
  // A local copy, so the callback does not depend on this object.
  const std::function<void()> quit = quit_;
  asking_ = PopupExtensions::DisplayAutoDestroyPopupYN(
      "Quit?",
      [quit](bool yes) {
        if (yes && quit) quit();
      },
      engine.GetRandom());
}

}  // namespace nibblewick
