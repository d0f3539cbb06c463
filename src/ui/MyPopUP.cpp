// MyPopUP.cpp: display and hide of a popup.
#include "ui/MyPopUP.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/flow/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "ui/PopupBuilder.h"
#include "ui/PopupManager.h"

namespace nibblewick::MyPopupUtility {
namespace {

// Shows a popup whose buttons are built from descriptions, and takes it down again. The Display
// overloads end in DisplayIt, which creates the buttons, activates the popup and scales the panel
// in. A click plays a pulse first and reaches HandleClick afterwards; the action it runs receives
// the popup and decides what happens next. Hide scales the panel out, then deactivates the popup
// and clears its buttons and listeners, so listeners have to be added again for each showing, and
// those for onDisplay before Display is called.
constexpr float kAnimationSeconds = 0.2f;  // unscaled
constexpr float kHiddenScale = 0.5f;       // of the panel, where scaling in starts and out ends
constexpr float kClickPulse = 1.1f;

engine::Vector3 Uniform(float s) { return {s, s, s}; }

}  // namespace

void MyPopUP::Display(const PopupBuilder& popupBuilder) {
  Display(popupBuilder.GetMessage(), popupBuilder.GetBtnDatas());
}

void MyPopUP::Display(std::string message, std::vector<PopupButtonsData> buttons) {
  if (auto* text = mesagText.Get()) text->SetText(std::move(message));
  popupButtonsData = std::move(buttons);
  DisplayIt();
}

// The empty list replaces earlier descriptions, so this form shows a message without buttons.
void MyPopUP::Display(std::string message) { Display(std::move(message), {}); }

// Uses the message and popupButtonsData as they stand.
void MyPopUP::Display() { DisplayIt(); }

void MyPopUP::DisplayIt() {
  CreateButtons();
  ShowAnimated();
}

void MyPopUP::CreateButtons() {
  myPopupButtons.clear();
  MyPopupButton* first = buttonTemplate.Get();
  // Without a secondary template every button is copied from the first one.
  MyPopupButton* others = secondaryButtonTemplate ? secondaryButtonTemplate.Get() : first;
  auto* parent = buttonsParent.Get();
  if (first == nullptr || parent == nullptr) return;
  const engine::Ref<MyPopUP> self(this);
  for (std::size_t i = 0; i < popupButtonsData.size(); ++i) {
    MyPopupButton* original = i == 0 ? first : others;
    engine::GameObject& copy = engine().Instantiate(original->gameObject(), &parent->gameObject());
    auto* made = copy.GetComponent<MyPopupButton>();
    myPopupButtons.emplace_back(made);
    if (auto* text = made->text.Get()) text->SetText(popupButtonsData[i].buttonText);
    if (auto* button = made->button.Get()) {
      // Leaves the handler added below as the button's only listener.
      button->onClick.Clear();
      const engine::Ref<engine::Transform> pulsed(copy.transform());
      // Captures the index rather than the action, which is looked up after the pulse. Popup and
      // button are held as Refs because either may be destroyed before the click or during the
      // pulse.
      button->onClick.Add([self, pulsed, i] {
        if (!self || !pulsed) return;
        PopupManager::ButtonClickEffect(
            *pulsed, kClickPulse,
            [self, i] {
              if (self) self->HandleClick(i);
            },
            kAnimationSeconds);
      });
    }
    // Shows the copy even if its template is kept inactive in the scene.
    copy.SetActive(true);
  }
}

void MyPopUP::HandleClick(std::size_t index) {
  // Raised before the index check, so listeners hear of the click even when no description is left
  // for it.
  onAnyButtonClicked.Raise();
  // The descriptions go once the popup is hidden; a late pulse then has nothing to act on.
  if (index >= popupButtonsData.size()) return;
  // Copied: the action may display the popup again with other buttons.
  const auto action = popupButtonsData[index].action;
  if (action) action(*this);
}

void MyPopUP::ShowAnimated() {
  const engine::Ref<MyPopUP> self(this);
  // Added at each showing because Hide clears the listeners of onHidden once they have run.
  if (autoDestroy) {
    onHidden.Add([self] {
      if (self) self->engine().Destroy(self->gameObject());
    });
  }
  gameObject().SetActive(true);
  engine::RectTransform* panel = target.Get();
  if (panel != nullptr) {
    panel->gameObject().SetActive(true);
    // The tween below grows the panel from this scale, so it has to be set first.
    panel->SetLocalScale(Uniform(kHiddenScale));
  }
  // Marks the start of the showing, with the panel still at half size; onDisplayed follows when
  // the scaling ends.
  onDisplay.Raise();
  if (panel != nullptr) {
    engine()
        .Tweens()
        .Scale(*panel, Uniform(1), kAnimationSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetIgnoreTimeScale(true)
        .OnComplete([self] {
          if (self) self->onDisplayed.Raise();
        });
  }
  StartRoutine(RefreshLayout());
}

// Switches the layout groups off for one frame and on again, so that they lay out the new buttons
// and text. The groups are held as Refs because some may be destroyed during the waits.
engine::Routine MyPopUP::RefreshLayout() {
  co_await engine::NextFrame();
  std::vector<engine::Ref<engine::LayoutGroup>> groups;
  for (engine::LayoutGroup* group : gameObject().GetComponentsInChildren<engine::LayoutGroup>())
    groups.emplace_back(group);
  co_await engine::NextFrame();
  for (const auto& group : groups) {
    if (group) group->SetEnabled(false);
  }
  co_await engine::NextFrame();
  for (const auto& group : groups) {
    if (group) group->SetEnabled(true);
  }
}

void MyPopUP::Hide() {
  onHide.Raise();
  const engine::Ref<MyPopUP> self(this);
  // Shared by both ways of hiding: at once without a panel, otherwise after the 0.2 s tween.
  // onHidden has to be raised before the events are cleared, or its listeners would never hear it.
  const auto finish = [self] {
    if (!self) return;
    self->gameObject().SetActive(false);
    if (auto* panel = self->target.Get()) panel->gameObject().SetActive(false);
    self->onHidden.Raise();
    self->ClearButtons();
    self->ClearAllRegisteredEvents();
  };
  engine::RectTransform* panel = target.Get();
  if (panel == nullptr) {
    finish();
    return;
  }
  // Runs on unscaled time, so the popup can also close while the game is paused.
  engine()
      .Tweens()
      .Scale(*panel, Uniform(kHiddenScale), kAnimationSeconds)
      .SetEase(engine::Ease::InBack)
      .SetIgnoreTimeScale(true)
      .OnComplete(finish);
}

void MyPopUP::ClearButtons() {
  for (const auto& button : myPopupButtons) {
    if (button) engine().Destroy(button->gameObject());
  }
  myPopupButtons.clear();
  // Emptying the descriptions makes HandleClick's index check stop a click whose pulse ends after
  // the hide.
  popupButtonsData.clear();
}

void MyPopUP::ClearAllRegisteredEvents() {
  onAnyButtonClicked.Clear();
  onHidden.Clear();
  onDisplayed.Clear();
  onHide.Clear();
  onDisplay.Clear();
}

void MyPopUP::VisitRefs(engine::RefVisitor& visit) {
  visit(buttonTemplate, secondaryButtonTemplate, buttonsParent, target, mesagText, myPopupButtons);
}

void MyPopUP::OnDestroy() { PopupManager::Remove(*this); }

}  // namespace nibblewick::MyPopupUtility
