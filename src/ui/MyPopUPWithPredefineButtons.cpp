// MyPopUPWithPredefineButtons.cpp
#include "ui/MyPopUPWithPredefineButtons.h"

#include <string>

#include "engine/diagnostics/Errors.h"
#include "engine/scene/GameObject.h"

namespace nibblewick {

// Pairs the stored button descriptions with buttons already placed in the popup, index by index,
// then leaves the showing to ShowAnimated. A click goes to HandleClick with the description's
// index.
void MyPopUPWithPredefineButtons::DisplayIt() {
  // Checked before anything changes: three descriptions for two buttons throw, while two for three
  // leave the third button untouched.
  if (popupButtonsData.size() > buttons.size()) {
    throw engine::ArgumentError("popup \"" + popupKey + "\" has " + std::to_string(buttons.size()) + " buttons for " +
                                std::to_string(popupButtonsData.size()) + " descriptions");
  }
  myPopupButtons.clear();
  const engine::Ref<MyPopUPWithPredefineButtons> self(this);
  for (std::size_t i = 0; i < popupButtonsData.size(); ++i) {
    MyPopupButtonExtend* placed = buttons[i].Get();
    // Skipping keeps i in step, so later descriptions still reach their own buttons.
    if (placed == nullptr) continue;
    myPopupButtons.emplace_back(placed);
    if (auto* text = placed->text.Get()) text->SetText(popupButtonsData[i].buttonText);
    if (auto* button = placed->button.Get()) {
      // Without this, listeners added earlier would also run on the click.
      button->onClick.Clear();
      button->onClick.Add([self, i] {
        if (self) self->HandleClick(i);
      });
    }
    placed->gameObject().SetActive(true);
  }
  ShowAnimated();
}

void MyPopUPWithPredefineButtons::VisitRefs(engine::RefVisitor& visit) {
  MyPopUP::VisitRefs(visit);
  visit(buttons);
}

}  // namespace nibblewick
