// SettingView.cpp: the settings panel's toggles over the three stored feedback switches.
#include "ui/SettingView.h"

#include "core/StaticData.h"
#include "engine/Engine.h"
#include "ui/FxManager.h"
#include "ui/PopupExtensions.h"
#include "ui/ProgressReset.h"

namespace nibblewick {

void SettingView::Data::ToggleState() {
  if (boolDatabaseProperty != nullptr) boolDatabaseProperty->SetValue(!boolDatabaseProperty->Value());
}

void SettingView::Data::Update() {
  auto* picture = image.Get();
  if (picture == nullptr || boolDatabaseProperty == nullptr) return;
  const bool on = boolDatabaseProperty->Value();
  picture->SetSprite(on ? onSprite : offSprite);
  // The knob rests at one end of the track and the word fills the other.
  const float side = (picture->Rect().SizeDelta().x - picture->Rect().SizeDelta().y) / 2;
  if (auto* k = knob.Get()) k->SetAnchoredPosition({on ? side : -side, 0});
  if (auto* t = stateText.Get()) {
    t->SetText(on ? "ON" : "OFF");
    t->Rect().SetAnchoredPosition({on ? -side : side, 0});
  }
}

void SettingView::OnClose() {
  if (GameFeedback* fx = FxManager::Find(engine())) fx->PlayBtnClickedSound();
  Hide();
}

void SettingView::OnResetClicked() {
  if (GameFeedback* fx = FxManager::Find(engine())) fx->PlayBtnClickedSound();
  const engine::Ref<SettingView> self(this);
  PopupExtensions::DisplayAutoDestroyDangerPopupYN(
      "Reset progress?\nCoins, upgrades and levels start over when the game starts next.",
      [self](bool yes) {
        if (!yes) return;
        RequestProgressReset();
        // The reset itself waits for the next start: say so now, or the tap seems to do nothing.
        if (self) PopupExtensions::DisplayAutoDestroyPopup(kResetNotice, self->engine().GetRandom());
      },
      engine().GetRandom());
}

void SettingView::UpdateState(Data& data) {
  data.ToggleState();
  data.Update();
}

void SettingView::Start() {
  soundData.boolDatabaseProperty = &StaticData::soundPreferance();
  musicData.boolDatabaseProperty = &StaticData::musicPreferance();
  hapticData.boolDatabaseProperty = &StaticData::hapticPreferance();
  const engine::Ref<SettingView> self(this);
  for (Data SettingView::*member : {&SettingView::soundData, &SettingView::musicData, &SettingView::hapticData}) {
    if (auto* toggle = (this->*member).button.Get()) {
      toggle->onClick.Add([self, member] {
        if (self) self->UpdateState(self.Get()->*member);
      });
    }
  }
  if (auto* reset = resetBtn.Get()) {
    reset->onClick.Add([self] {
      if (self) self->OnResetClicked();
    });
  }
  RefreshPictures();
  isInitialized = true;
}

void SettingView::OnEnable() {
  if (isInitialized) RefreshPictures();
}

void SettingView::RefreshPictures() {
  soundData.Update();
  musicData.Update();
  hapticData.Update();
}

}  // namespace nibblewick
