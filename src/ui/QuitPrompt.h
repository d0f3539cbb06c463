// QuitPrompt.h: what the back key (Escape on a desktop) does: it asks "Quit?" in a Yes/No
// popup, and Yes calls the quit action. Pressed again while asking, it withdraws the question,
// as back does on a phone. Owned by the app's frame loop; runs when keys are pumped.
#pragma once

#include <functional>

#include "engine/scene/Ref.h"
#include "ui/MyPopUP.h"

namespace nibblewick::engine {
class Engine;
}

namespace nibblewick {

class QuitPrompt {
 public:
  explicit QuitPrompt(std::function<void()> quit) : quit_(std::move(quit)) {}

  // Called for each press of the back key.
  void OnBackPressed(engine::Engine& engine);

 private:
  std::function<void()> quit_;
  engine::Ref<MyPopupUtility::MyPopUP> asking_;  // the open question; null while none is open
};

}  // namespace nibblewick
