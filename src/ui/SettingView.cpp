// SettingView.cpp: the settings panel's toggles over the three stored feedback switches, the
// stored number notation, and the save code's copy and paste.
#include "ui/SettingView.h"

#include "core/GameManager.h"
#include "core/NumberNotation.h"
#include "core/SaveImport.h"
#include "core/StaticData.h"
#include "engine/Engine.h"
#include "engine/devices/Clipboard.h"
#include "engine/diagnostics/Errors.h"
#include "engine/diagnostics/Log.h"
#include "persistence/DataManager.h"
#include "persistence/SaveCode.h"
#include "persistence/SaveFile.h"
#include "ui/FxManager.h"
#include "ui/GameplayScreen.h"
#include "ui/PopupExtensions.h"
#include "ui/ProgressReset.h"
#include "ui/UIHandler.h"

namespace nibblewick {

// Connects the settings panel's buttons to the stored switches, the number notation and the save.
// Start binds each Data to its switch and wires the buttons; a toggle click then writes the store
// and redraws from it, so the store alone holds the state. Copying encodes the whole store as
// text. Pasting runs through the clipboard's answer, decoding, the import check and finally a
// restart of the level, and a failure at an earlier step ends in a notice. Click handlers reach
// the panel through a weak Ref, since it may be destroyed before they run.
void SettingView::Data::ToggleState() {
  if (boolDatabaseProperty != nullptr) boolDatabaseProperty->SetValue(!boolDatabaseProperty->Value());
}

// Does nothing until Start has bound the switch. The image is required even for the knob and text,
// because its size gives the track they move on.
void SettingView::Data::Update() {
  auto* picture = image.Get();
  if (picture == nullptr || boolDatabaseProperty == nullptr) return;
  const bool on = boolDatabaseProperty->Value();
  picture->SetSprite(on ? onSprite : offSprite);
  // The knob rests at one end of the track and the word fills the other.
  const float side = (picture->Rect().SizeDelta().x - picture->Rect().SizeDelta().y) / 2;
  // With a picture 100 wide and 40 high, side is (100 - 40) / 2 = 30: when on, the knob sits at 30
  // and the word at -30, and when off they swap.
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
  // The answer arrives through a callback, by which time the panel may be gone. A Yes still
  // records the reset then; only the notice is left out.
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

void SettingView::OnNotationClicked() {
  if (GameFeedback* fx = FxManager::Find(engine())) fx->PlayBtnClickedSound();
  // The new notation must be in force before any text is written, as the sample and the amounts
  // are formatted in the current one.
  NumberNotation::Choose(MyCurrency::NextCurrencyNotation(NumberNotation::Current()));
  ShowNotation();
  const UIHandler* handler = engine().FindObjectOfType<UIHandler>();
  const IdleCurrencyDatabaseProperty* coins = handler != nullptr ? handler->totalGameCoin() : nullptr;
  // Without a handler or bound game data there are no coins to write again, and only the sample
  // has changed.
  if (coins == nullptr) return;
  if (GameplayScreen* screen = handler->gameplayScreen.Get()) screen->RefreshAmounts(coins->Value());
}

// 1234 coins: the first amount where the three notations differ.
void SettingView::ShowNotation() {
  if (auto* text = notationText.Get()) text->SetText(MyCurrency::IdleCurrency(1234).ToStringInCurrency());
}

void SettingView::OnCopyCodeClicked() {
  if (GameFeedback* fx = FxManager::Find(engine())) fx->PlayBtnClickedSound();
  const std::string code = SaveCode::Encode(SaveFile::Write(DataManager::Store()));
  Notify(engine().GetClipboard().SetText(code)
             ? "Save code copied.\nPaste it into the settings of the game on another device."
             : "The clipboard could not take the save code.");
}

void SettingView::OnPasteCodeClicked() {
  if (GameFeedback* fx = FxManager::Find(engine())) fx->PlayBtnClickedSound();
  GameManager* manager = GameManager::Instance();
  // A good code ends in a level restart through the manager, so the clipboard is not even asked
  // while there is no manager or it is still loading.
  if (manager == nullptr || manager->IsLoading()) {
    Notify("Wait until the level has loaded, then paste again.");
    return;
  }
  // The panel may be gone when a browser answers.
  engine().GetClipboard().RequestText([self = engine::Ref<SettingView>(*this)](const engine::ClipboardRead& read) {
    if (self) self->OnClipboardRead(read);
  });
}

void SettingView::OnClipboardRead(const engine::ClipboardRead& read) {
  // The refusal is tested first, so that a denied read is not reported as an empty clipboard.
  if (!read.refusal.empty()) {
    engine::Log::Warning("clipboard read refused: " + read.refusal);
    Notify("The game may not read the clipboard here:\n" + read.refusal + ".\nNothing was changed.");
    return;
  }
  const std::optional<std::string>& code = read.text;
  if (!code || code->empty()) {
    Notify("The clipboard holds no save code.\nCopy one first.");
    return;
  }
  // An empty string means success; otherwise the text is the reason, fitted into the middle of the
  // notice. The panel stays open on failure, so the player can try another code.
  if (std::string problem = ApplySaveCode(*code); !problem.empty()) {
    engine::Log::Warning("save code refused: " + problem);
    Notify("That save code cannot be used:\n" + problem + ".\nNothing was changed.");
    return;
  }
  Hide();
  Notify("Save code pasted.\nThe level starts again from it; the old save is kept in the backups folder.");
}

// NOTE: the level is loaded again rather than patched in place: the running level holds its
// eaten parts, creatures and tracks in memory, and only a fresh load reads all of them from the
// new save through the same path as a start of the game.
std::string SettingView::ApplySaveCode(const std::string& code) {
  // Decoding and the import check both come before the replacement, so each early return below
  // leaves the current save in place.
  std::string saveFile;
  try {
    // Only a FormatError becomes a message for the player; another exception would pass on to the
    // caller.
    saveFile = SaveCode::Decode(code);
  } catch (const engine::FormatError& e) {
    return e.what();
  }
  SaveContents contents;
  {
    SaveImportResult result =
        SaveImport::Import(saveFile, SaveImport::BackupFolder(), StaticData::gameDataWrappers(), readSavedRecord);
    if (!result.accepted) return result.message;
    contents = std::move(result.contents);
  }
  // The lambda holds its own copy of the accepted contents, so it does not depend on this
  // function's locals when the manager runs it. The call has to precede the loop below, which
  // would otherwise pass on the old save's switch values.
  GameManager::Instance()->RestartFromReplacedSave([contents] { SaveImport::Replace(contents); });
  // The switches' listeners (music, sound and vibration flags) hear the pasted save's values.
  for (BoolDatabaseProperty* feedbackSwitch :
       {&StaticData::soundPreferance(), &StaticData::musicPreferance(), &StaticData::hapticPreferance()})
    feedbackSwitch->SetValue(feedbackSwitch->Value());
  return {};
}

void SettingView::Notify(std::string message) {
  PopupExtensions::DisplayAutoDestroyPopup(std::move(message), engine().GetRandom());
}

// The flip comes first, because Update reads the picture's state back from the switch.
void SettingView::UpdateState(Data& data) {
  data.ToggleState();
  data.Update();
}

void SettingView::Start() {
  // Until these three are bound, ToggleState and Update do nothing, so the binding comes before
  // the first RefreshPictures.
  soundData.boolDatabaseProperty = &StaticData::soundPreferance();
  musicData.boolDatabaseProperty = &StaticData::musicPreferance();
  hapticData.boolDatabaseProperty = &StaticData::hapticPreferance();
  const engine::Ref<SettingView> self(this);
  // The handler captures which member to use, not the address of a Data, so the toggle is reached
  // only through the Ref after it has been checked.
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
  if (auto* notation = notationBtn.Get()) {
    notation->onClick.Add([self] {
      if (self) self->OnNotationClicked();
    });
  }
  using Action = void (SettingView::*)();
  // Pairs each save code button with its method so that one loop can wire both; a button that was
  // not assigned is skipped.
  for (const std::pair<engine::Ref<engine::Button>, Action>& saveCode :
       {std::pair<engine::Ref<engine::Button>, Action>{copyCodeBtn, &SettingView::OnCopyCodeClicked},
        std::pair<engine::Ref<engine::Button>, Action>{pasteCodeBtn, &SettingView::OnPasteCodeClicked}}) {
    if (auto* b = saveCode.first.Get()) {
      b->onClick.Add([self, action = saveCode.second] {
        if (self) (self.Get()->*action)();
      });
    }
  }
  RefreshPictures();
  // Set last, so that OnEnable redraws only once the switches are bound.
  isInitialized = true;
}

// When the panel is enabled before its Start, this does nothing and Start draws the first state.
// Later showings redraw, since the switches may have changed while the panel was hidden.
void SettingView::OnEnable() {
  if (isInitialized) RefreshPictures();
}

void SettingView::RefreshPictures() {
  soundData.Update();
  musicData.Update();
  hapticData.Update();
  ShowNotation();
}

}  // namespace nibblewick
