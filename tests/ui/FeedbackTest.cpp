// FeedbackTest.cpp: the three stored switches as the settings panel shows and toggles them, and
// what the feedback manager does with them; the vibration manager's unchecked triggers.
#include <gtest/gtest.h>

#include "GameUiFixture.h"
#include "core/StaticData.h"
#include "engine/audio/AudioDevice.h"
#include "ui/VibrationManager.h"

namespace nibblewick::testing {
namespace {

using engine::HapticPattern;

// The fixture turns both FxManager flags off before it builds the UI, so finding them on shows
// that they were loaded from the switches, whose default in an empty store is on.
TEST_F(GameUiTest, FirstRunHasEverySwitchOnAndPlaysTheMusic) {
  EXPECT_TRUE(StaticData::soundPreferance().Value());
  EXPECT_TRUE(StaticData::musicPreferance().Value());
  EXPECT_TRUE(StaticData::hapticPreferance().Value());
  EXPECT_TRUE(FxManager::isSoundOn());
  EXPECT_TRUE(FxManager::isHaptic());
  EXPECT_TRUE(ui.fxManager->backgroundMusic->IsPlaying());
  EXPECT_TRUE(ui.fxManager->backgroundMusic->Loop());
}

TEST_F(GameUiTest, MusicToggleStopsAndRestartsTheMusicAndIsStored) {
  Settings().Display();
  Frames(1);
  Tap(*Settings().musicData.button);
  EXPECT_FALSE(ui.fxManager->backgroundMusic->IsPlaying());
  // Each stored value is read with the opposite default, so a key that was not written fails the
  // check instead of passing by luck.
  EXPECT_FALSE(DataManager::GetBool("music_preferance", true));
  EXPECT_EQ(Settings().musicData.image->GetSprite(), Settings().musicData.offSprite);
  Tap(*Settings().musicData.button);
  EXPECT_TRUE(ui.fxManager->backgroundMusic->IsPlaying());
  EXPECT_TRUE(DataManager::GetBool("music_preferance", false));
  EXPECT_EQ(Settings().musicData.image->GetSprite(), Settings().musicData.onSprite);
}

// The switch is consulted when a sound is asked to start. The achievement sound began while it was
// on, so it plays on after the switch goes off.
TEST_F(GameUiTest, SoundOffSilencesTheCoinButNotWhatAlreadyPlays) {
  ui.fxManager->PlayAchivementSound();
  // The preference reaches the FxManager flag at once; no frame runs before the check.
  StaticData::soundPreferance().SetValue(false);
  EXPECT_FALSE(FxManager::isSoundOn());
  // The cast to a reference throws if the engine has another kind of device, so the count cannot
  // come from the wrong one.
  auto& device = dynamic_cast<engine::NullAudioDevice&>(engine.Audio());
  const int before = device.PlayCount();
  ui.fxManager->PlayCoinSound();
  ui.fxManager->PlayBtnClickedSound();
  EXPECT_EQ(device.PlayCount(), before);
  EXPECT_FALSE(ui.fxManager->coinSound->IsPlaying());
  EXPECT_TRUE(ui.fxManager->achivementSound->IsPlaying());
}

TEST_F(GameUiTest, HapticsOffStillShakesARefusedPurchaseWithoutVibrating) {
  StaticData::hapticPreferance().SetValue(false);
  // Bound with no coins, so the speed price of 100 is refused.
  Bind();
  Tap(*Screen().speedBtn->button);
  EXPECT_TRUE(Screen().speedBtn->buttonShake.IsRunning());
  EXPECT_TRUE(haptics->played.empty());
  // The direct call shows that the switch is checked in the manager itself and not just by the
  // button.
  ui.fxManager->PlayHapticHeavy();
  EXPECT_TRUE(haptics->played.empty());
}

TEST_F(GameUiTest, HapticStrengthsMapToTheThreeImpacts) {
  ui.fxManager->PlayHapticLite();
  ui.fxManager->PlayHapticMedium();
  ui.fxManager->PlayHapticHeavy();
  EXPECT_EQ(haptics->played,
            (std::vector{HapticPattern::LightImpact, HapticPattern::MediumImpact, HapticPattern::HeavyImpact}));
}

// Covers both ways in: the first opening, which also initializes the panel, and a later one, which
// has to read the switches again.
TEST_F(GameUiTest, OpeningThePanelShowsTheStoredStates) {
  StaticData::soundPreferance().SetValue(false);  // before the first opening
  Settings().Display();
  Frames(1);
  EXPECT_TRUE(Settings().isInitialized);
  EXPECT_EQ(Settings().soundData.image->GetSprite(), Settings().soundData.offSprite);
  EXPECT_EQ(Settings().hapticData.image->GetSprite(), Settings().hapticData.onSprite);
  Settings().Hide();
  StaticData::hapticPreferance().SetValue(false);  // while the panel is closed
  Settings().Display();
  // No frame runs after Display, so the picture must be updated within that call.
  EXPECT_EQ(Settings().hapticData.image->GetSprite(), Settings().hapticData.offSprite);
}

TEST_F(GameUiTest, CloseClicksAndHidesThePanel) {
  Settings().Display();
  Frames(1);
  Settings().OnClose();
  EXPECT_FALSE(Settings().gameObject().ActiveSelf());
  EXPECT_TRUE(ui.fxManager->buttonSound->IsPlaying());
}

TEST(VibrationManagerTest, FirstIsTheInstanceAndTriggersIgnoreTheSwitch) {
  engine::Engine engine;
  auto recording = std::make_unique<engine::RecordingHaptics>();
  // Taken before the move; the engine then owns the recorder, so the reference lasts as long as
  // the engine.
  engine::RecordingHaptics& haptics = *recording;
  engine.SetHaptics(std::move(recording));
  // With the switch off, FxManager would stay still; the triggers below must reach the device all
  // the same. The second component must not replace the first as the instance.
  FxManager::isHaptic() = false;
  auto& first = engine.CreateObject("Vibration").AddComponent<VibrationManager>();
  engine.CreateObject("Another").AddComponent<VibrationManager>();
  EXPECT_EQ(VibrationManager::Instance(), &first);
  first.TriggerSuccess();
  first.TriggerHeavyImpact();
  first.TriggerDefault();
  EXPECT_EQ(haptics.played, (std::vector{HapticPattern::Success, HapticPattern::HeavyImpact, HapticPattern::Default}));
}

}  // namespace
}  // namespace nibblewick::testing
