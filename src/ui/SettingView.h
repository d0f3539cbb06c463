// SettingView.h: the settings panel: one toggle button per feedback switch (sound, music,
// vibration), each showing an on or off picture, the number notation (a button that steps
// through the three and shows a sample amount in the one in force), the save code (the whole save
// copied to the clipboard as text, or a pasted one played in its place) and the reset of the
// saved progress, asked through a Yes/No popup. Hidden until the gameplay screen opens it.
#pragma once

#include "core/SaveCheck.h"
#include "engine/devices/Clipboard.h"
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
  engine::Ref<engine::Button> notationBtn;  // steps to the next notation; may be absent
  engine::Ref<engine::Text> notationText;   // a sample amount in the notation in force
  engine::Ref<engine::Button> copyCodeBtn;
  engine::Ref<engine::Button> pasteCodeBtn;
  SavedRecordReader readSavedRecord;  // the mini-games' records, for checking a pasted save; set by the builder
  bool isInitialized = false;

  // Bound to the panel's close button: click sound, then Hide().
  void OnClose();
  void UpdateState(Data& data);
  // Bound to the reset button: asks whether to reset; on Yes the next start wipes the save.
  void OnResetClicked();
  // Bound to the notation button: stores and applies the next notation, then writes again every
  // amount on screen in it.
  void OnNotationClicked();
  // Bound to "Copy save code": the save as a code on the clipboard, and a notice.
  void OnCopyCodeClicked();
  // Bound to "Paste save code": a good code from the clipboard replaces the save in one commit
  // (the old one goes to the backups) and the level it names starts again from it; a bad one
  // changes nothing. A notice says which.
  void OnPasteCodeClicked();

 protected:
  // First start: binds the switches, wires the toggles, shows the stored states.
  void Start() override;
  // Each later showing of the panel shows the stored states again.
  void OnEnable() override;

 private:
  void RefreshPictures();
  void ShowNotation();
  // The clipboard's answer to "Paste save code", at once or (in a browser) a frame or more later.
  void OnClipboardRead(const engine::ClipboardRead& read);
  // The reason a pasted code cannot be played; empty after it replaced the save.
  std::string ApplySaveCode(const std::string& code);
  void Notify(std::string message);
};

}  // namespace nibblewick
