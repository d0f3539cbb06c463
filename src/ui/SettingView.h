// SettingView.h: the settings panel: one toggle button per feedback switch (sound, music,
// vibration), each showing an on or off picture, and the reset of the saved progress, asked
// through a Yes/No popup. Hidden until the gameplay screen opens it.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "persistence/BoolDatabaseProperty.h"
#include "ui/BaseScreenUI.h"

namespace nibblewick {

class SettingView : public BaseScreenUI {
 public:
  // One switch and its toggle.
  struct Data {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::RectTransform> knob;  // right when on, left when off; may be absent
    engine::Ref<engine::Text> stateText;      // "ON" or "OFF", beside the knob; may be absent
    engine::Sprite onSprite;
    engine::Sprite offSprite;
    BoolDatabaseProperty* boolDatabaseProperty = nullptr;  // one of StaticData's switches

    // Flips the stored switch (a store write that notifies its listeners).
    void ToggleState();
    // Shows the picture, knob and text of the switch's current state.
    void Update();
  };

  // Shown at once after the reset is asked for, which itself waits for the next start.
  static constexpr const char* kResetNotice = "Progress is reset when the game starts next.";

  Data soundData;
  Data musicData;
  Data hapticData;
  engine::Ref<engine::Button> resetBtn;
  bool isInitialized = false;

  // Bound to the panel's close button: click sound, then Hide().
  void OnClose();
  void UpdateState(Data& data);
  // Bound to the reset button: asks whether to reset; on Yes the next start wipes the save.
  void OnResetClicked();

 protected:
  // First start: binds the switches, wires the toggles, shows the stored states.
  void Start() override;
  // Each later showing of the panel shows the stored states again.
  void OnEnable() override;

 private:
  void RefreshPictures();
};

}  // namespace nibblewick
