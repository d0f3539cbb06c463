// MyPopUP.h: a modal popup on the UI canvas: a message and a row of buttons on a panel that
// scales in when displayed and out when hidden, then (by default) destroys itself. Lives on a
// popup's root object, a copy of a template that PopupManager made under its popup parent; the
// animations run on unscaled time, so popups work while the game is paused.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/flow/Event.h"
#include "engine/flow/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RefVisitor.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/MyPopupButton.h"
#include "ui/PopupButtonsData.h"

namespace nibblewick::MyPopupUtility {

class PopupBuilder;

class MyPopUP : public engine::Component {
 public:
  MyPopUP() = default;
  MyPopUP(const MyPopUP&) = default;

  std::string popupKey;     // the key PopupManager registered this live popup under
  bool autoDestroy = true;  // destroy the popup's object once it has been hidden
  // Copied under buttonsParent for each button description (`template` in the popup's
  // authoring data; the word is taken in C++). Kept inactive in the template.
  engine::Ref<MyPopupButton> buttonTemplate;
  // Optional: copied instead for every button after the first, so that the first answer (Yes,
  // Ok) stands out from the others (No); kept inactive in the template like buttonTemplate.
  engine::Ref<MyPopupButton> secondaryButtonTemplate;
  engine::Ref<engine::RectTransform> buttonsParent;
  engine::Ref<engine::RectTransform> target;  // the visible panel that scales in and out
  engine::Ref<engine::Text> mesagText;
  std::vector<engine::Ref<MyPopupButton>> myPopupButtons;  // the buttons of the current display
  std::vector<PopupButtonsData> popupButtonsData;          // their descriptions

  // Raised when a button's click is handled, before its action.
  engine::Event<> onAnyButtonClicked;
  // Raised when the hide animation has ended and the popup is inactive.
  engine::Event<> onHidden;
  // Raised when the display animation has ended.
  engine::Event<> onDisplayed;
  // Raised when Hide() is called, before the animation.
  engine::Event<> onHide;
  // Raised when the popup becomes visible, before the animation.
  engine::Event<> onDisplay;

  void Display(const PopupBuilder& popupBuilder);
  void Display(std::string message, std::vector<PopupButtonsData> buttons);
  // The message alone: the popup closes only through Hide() or a listener of its events.
  void Display(std::string message);
  // Shows again with the stored buttons.
  void Display();
  void Hide();
  // Removes every listener added to the five events.
  void ClearAllRegisteredEvents();

 protected:
  // Makes the buttons, then shows and animates the popup.
  virtual void DisplayIt();
  // Display steps shared by every kind: auto-destroy, activation, scale-in, layout refresh.
  void ShowAnimated();
  // A click on the button of description `index`: onAnyButtonClicked, then its action.
  void HandleClick(std::size_t index);

  void VisitRefs(engine::RefVisitor& visit) override;
  // A destroyed popup is no longer registered, so its key makes a new one next time.
  void OnDestroy() override;

 private:
  void CreateButtons();
  void ClearButtons();
  // Re-enables the layout groups a frame after buttons were added, so they are placed again.
  engine::Routine RefreshLayout();
};

}  // namespace nibblewick::MyPopupUtility
