// Named looks of a UI element: applied once per change of state, entries and kinds in order,
// unset objects skipped, the default state at start and copies bound to their own objects.
#include "effects/StateChangeEffectComponant.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../engine/EngineFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace nibblewick {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using StateChangeSystemUtility::ActionForEffect;
using StateChangeSystemUtility::ColorChangeEffectForImage;
using StateChangeSystemUtility::ColorChangeEffectForText;
using StateChangeSystemUtility::EnableDisableEffect;
using StateChangeSystemUtility::StateEffectInfo;
using StateChangeSystemUtility::TextChangeEffectForText;

// Drives named looks through DoEffect and reads the results off one set of objects: a button's
// image, its label and its badge. The fixture builds the looks "enable" and "disable" over them,
// and a journal collects what the badge's probe and the action listeners see, so the order of
// effects can be read from its strings. Tests that call Frames let the component start and apply
// its default look; the others call DoEffect on a component that has not started, while the label
// is still empty.
constexpr Color kGreen{0, 1, 0};
constexpr Color kGrey{0.5f, 0.5f, 0.5f};

// Notes what the button's image and label look like when its object is switched on.
class EnableProbe : public engine::Component {
 public:
  std::vector<std::string>* journal = nullptr;
  const engine::Image* image = nullptr;
  const engine::Text* label = nullptr;

 protected:
  void OnEnable() override {
    if (journal)
      journal->push_back("enabled while " + label->GetText() + (image->GetColor() == kGreen ? " green" : ""));
  }
};

// A button with an image, a label and a "ready" badge, and the looks "enable" and "disable".
class StateChangeTest : public engine::testing::EngineTest {
 protected:
  // The badge is switched off before the probe gets its journal, and a probe without one records
  // nothing, so the first entry comes from a look that switches the badge on. The default look is
  // only named here; the component applies it when it starts.
  StateChangeTest() {
    auto& probe = badge.AddComponent<EnableProbe>();
    probe.image = &image;
    probe.label = &label;
    badge.SetActive(false);
    probe.journal = &journal;
    looks.defaultStartingState = "disable";
    states.stateEffectInfo = {Look("enable", true, kGreen, "Buy"), Look("disable", false, kGrey, "Locked")};
    ListenToActions();
  }

  // Listeners stay with the record they were added to (a copy starts without), so they are added
  // once the entries sit where they stay.
  void ListenToActions() {
    for (StateEffectInfo& info : states.stateEffectInfo) {
      ActionForEffect& action = info.actionForEffect.at(0);
      // Clearing first keeps one listener per action when a test calls this again after adding an
      // entry.
      action.onChange.Clear();
      // The title is captured by value, but the label is read when the action is raised, so the
      // entry shows the text of that moment.
      action.onChange.Add(
          [this, title = info.title] { journal.push_back(title + " raised while " + label.GetText()); });
    }
  }

  StateEffectInfo Look(const std::string& title, bool badgeOn, Color color, const std::string& text) {
    StateEffectInfo info;
    info.title = title;
    info.enableDisableEffect = {EnableDisableEffect(badgeOn, {Ref<GameObject>(badge)})};
    info.colorChangeEffectForImage = {ColorChangeEffectForImage(color, {Ref<engine::Image>(image)})};
    info.colorChangeEffectForText = {ColorChangeEffectForText(color, {Ref<engine::Text>(label)})};
    info.textChangeEffectForText = {TextChangeEffectForText(text, {Ref<engine::Text>(label)})};
    // ListenToActions takes element 0, so every look needs this one action; it has no listener
    // yet.
    info.actionForEffect.emplace_back();
    return info;
  }
  GameObject& Ui(GameObject& parent, const std::string& name) { return parent.CreateChild(name); }

  // These references are bound in declaration order: the button has to exist before its components
  // and children, and looks before the reference into it.
  GameObject& button = engine.Scenes().ActiveScene().CreateObject("button", std::make_shared<engine::RectTransform>());
  engine::Image& image = button.AddComponent<engine::Image>();
  engine::Text& label = Ui(button, "label").AddComponent<engine::Text>();
  GameObject& badge = Ui(button, "badge");
  StateChangeEffectComponant& looks = button.AddComponent<StateChangeEffectComponant>();
  StateChangeSystemUtility::StateChangeUtility& states = looks.stateChangeSystemUtility;
  std::vector<std::string> journal;
};

TEST_F(StateChangeTest, DefaultStateIsAppliedWhenTheComponentStarts) {
  EXPECT_EQ(label.GetText(), "");
  Frames(1);
  EXPECT_EQ(label.GetText(), "Locked");
  EXPECT_EQ(image.GetColor(), kGrey);
  EXPECT_EQ(label.GetColor(), kGrey);
  EXPECT_FALSE(badge.ActiveSelf());
  EXPECT_EQ(journal, (std::vector<std::string>{"disable raised while Locked"}));
}

TEST_F(StateChangeTest, KindsRunInOrderSwitchingObjectsFirstAndRaisingEventsLast) {
  states.DoEffect("enable");
  EXPECT_TRUE(badge.ActiveSelf());
  EXPECT_EQ(image.GetColor(), kGreen);
  EXPECT_EQ(label.GetColor(), kGreen);
  // The probe saw an empty label and no green, so the badge was switched before colour and text
  // changed; the action already reads "Buy".
  EXPECT_EQ(journal, (std::vector<std::string>{"enabled while ", "enable raised while Buy"}));
}

TEST_F(StateChangeTest, AskingForTheSameStateAgainTouchesNothing) {
  states.DoEffect("enable");
  label.SetText("changed by hand");
  states.DoEffect("enable");
  EXPECT_EQ(label.GetText(), "changed by hand");
  // Both entries stem from the first call: one from the probe, one from the action.
  EXPECT_EQ(journal.size(), 2u);
}

TEST_F(StateChangeTest, AnUnknownStateIsRememberedSoThePreviousOneAppliesAgain) {
  states.DoEffect("enable");
  label.SetText("changed by hand");
  states.DoEffect("sleeping");  // no entry: changes nothing
  EXPECT_EQ(label.GetText(), "changed by hand");
  states.DoEffect("enable");
  EXPECT_EQ(label.GetText(), "Buy");
}

TEST_F(StateChangeTest, EntriesWithTheSameTitleAllRunInArrayOrder) {
  StateEffectInfo second = Look("enable", true, kGreen, "Buy now");
  states.stateEffectInfo.push_back(std::move(second));
  ListenToActions();
  states.DoEffect("enable");
  EXPECT_EQ(label.GetText(), "Buy now");
  // An entry finishes all its kinds before the next one begins, since the first action still reads
  // "Buy". The badge is already on when the second entry runs, so the probe adds nothing more.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"enabled while ", "enable raised while Buy", "enable raised while Buy now"}));
}

TEST_F(StateChangeTest, UnsetAndDestroyedObjectsAreSkipped) {
  GameObject& gone = Ui(button, "gone");
  auto& info = states.stateEffectInfo[0];
  // The live badge comes last, so it is reached only if the empty and the destroyed references
  // before it are passed over.
  info.enableDisableEffect[0].objsArray = {Ref<GameObject>(), Ref<GameObject>(gone), Ref<GameObject>(badge)};
  info.textChangeEffectForText[0].objsArray.insert(info.textChangeEffectForText[0].objsArray.begin(),
                                                   Ref<engine::Text>());
  engine.Destroy(gone);
  // This frame completes the destruction and also applies the default "disable", which makes the
  // following "enable" a real change.
  Frames(1);
  states.DoEffect("enable");
  EXPECT_TRUE(badge.ActiveSelf());
  EXPECT_EQ(label.GetText(), "Buy");
}

TEST_F(StateChangeTest, ACopyStartsInItsDefaultStateOnItsOwnObjects) {
  Frames(1);
  states.DoEffect("enable");
  GameObject& copy = engine.Instantiate(button);
  // The copy needs a frame of its own to start and apply "disable"; the original has already
  // started and stays at "enable".
  Frames(1);
  auto* copyLabel = copy.transform().Find("label")->gameObject().GetComponent<engine::Text>();
  EXPECT_EQ(copyLabel->GetText(), "Locked");
  EXPECT_FALSE(copy.transform().Find("badge")->gameObject().ActiveSelf());
  EXPECT_EQ(copy.GetComponent<engine::Image>()->GetColor(), kGrey);
  // The original keeps its own look.
  EXPECT_EQ(label.GetText(), "Buy");
  EXPECT_TRUE(badge.ActiveSelf());
}

}  // namespace
}  // namespace nibblewick
