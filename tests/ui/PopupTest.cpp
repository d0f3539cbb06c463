// PopupTest.cpp: the popup registry, display and hide of the "general" popup as the game
// scene builds it, answered with taps through the pointer input; the settings panel's reset.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "GameUiFixture.h"
#include "engine/diagnostics/Errors.h"
#include "engine/diagnostics/Log.h"
#include "ui/MyPopUP.h"
#include "ui/MyPopUPWithPredefineButtons.h"
#include "ui/PopupBuilder.h"
#include "ui/PopupExtensions.h"
#include "ui/PopupManager.h"
#include "ui/ProgressReset.h"
#include "ui/QuitPrompt.h"

namespace nibblewick::testing {
namespace {

using MyPopupUtility::MyPopUP;
using MyPopupUtility::PopupBuilder;
using MyPopupUtility::PopupManager;

// Opens popups through the registry and its helpers, answers them like a player and checks what is
// reported and what remains. PopupManager keeps one popup per key, and a popup is destroyed once
// hidden unless autoDestroy is switched off. Answer waits for the popup to appear, taps the button
// with the given caption and lets the hiding finish, so after it a pointer to a popup that closes
// itself must not be used again. The later tests reach popups through the quit prompt and the
// settings panel, and find them in the scene.
class PopupTest : public GameUiTest {
 protected:
  // Taps the popup's button with this caption once it has scaled in, and lets the click's pulse
  // and the hide animation end.
  void Answer(MyPopUP& popup, const std::string& caption) {
    Seconds(0.3);
    for (const auto& button : popup.myPopupButtons) {
      if (button && button->text->GetText() == caption) {
        Tap(*button->button);
        Seconds(0.6);
        // Leaves the loop at once, because the tap may have destroyed the popup and with it the
        // button list being walked.
        return;
      }
    }
    // Reached when no caption matched. It marks the test as failed but lets it run on.
    ADD_FAILURE() << "no button " << caption;
  }
  static std::vector<std::string> Captions(const MyPopUP& popup) {
    std::vector<std::string> captions;
    for (const auto& button : popup.myPopupButtons) captions.push_back(button->text->GetText());
    return captions;
  }
};

struct YesNoCase {
  const char* caption;
  bool answer;
};
void PrintTo(const YesNoCase& c, std::ostream* os) { *os << c.caption; }

class PopupYesNoTest : public PopupTest, public ::testing::WithParamInterface<YesNoCase> {};

TEST_P(PopupYesNoTest, EachAnswerHidesThePopupAndIsReportedOnce) {
  // A list, not a single flag, so that an answer reported twice would show up as two entries.
  std::vector<bool> answers;
  MyPopUP* popup = PopupExtensions::DisplayAutoDestroyPopupYN(
      "Quit?", [&answers](bool yes) { answers.push_back(yes); }, engine.GetRandom());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->mesagText->GetText(), "Quit?");
  EXPECT_EQ(Captions(*popup), (std::vector<std::string>{"Yes", "No"}));
  EXPECT_TRUE(PopupManager::IsAnyPopupActive());
  // Copied before the answer, because the popup that holds the key is gone afterwards.
  const std::string key = popup->popupKey;
  Answer(*popup, GetParam().caption);
  EXPECT_EQ(answers, std::vector<bool>{GetParam().answer});
  EXPECT_FALSE(PopupManager::HasInstance(key));
  EXPECT_FALSE(PopupManager::IsAnyPopupActive());
}

INSTANTIATE_TEST_SUITE_P(Answers, PopupYesNoTest, ::testing::Values(YesNoCase{"Yes", true}, YesNoCase{"No", false}),
                         [](const auto& testCase) { return std::string(testCase.param.caption); });

TEST_F(PopupTest, AnswersArriveWhileTheGameIsPaused) {
  // A paused game stops scaled time, so the popup's scaling, the click pulse and the hiding must
  // all run without it for the answer to arrive.
  engine.SetTimeScale(0);
  // Empty until the callback runs, which keeps "no answer" apart from the answer No.
  std::optional<bool> answer;
  MyPopUP* popup = PopupExtensions::DisplayAutoDestroyPopupYN(
      "Quit?", [&answer](bool yes) { answer = yes; }, engine.GetRandom());
  Answer(*popup, "Yes");
  EXPECT_EQ(answer, true);
  EXPECT_FALSE(PopupManager::IsAnyPopupActive());
}

TEST_F(PopupTest, OkNoticeClosesItself) {
  MyPopUP* popup = PopupExtensions::DisplayAutoDestroyPopup("Saved", engine.GetRandom());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Captions(*popup), std::vector<std::string>{"Ok"});
  Answer(*popup, "Ok");
  EXPECT_FALSE(PopupManager::IsAnyPopupActive());
}

TEST_F(PopupTest, OneKeyIsOnePopupUntilItIsDestroyed) {
  MyPopUP* first = PopupManager::GetInstance("general", "notice");
  EXPECT_EQ(PopupManager::GetInstance("general", "notice"), first);
  // The Ref turns empty when its popup is destroyed, so it can be tested later, which the raw
  // pointer cannot.
  const engine::Ref<MyPopUP> firstRef(first);
  first->Display("Hello", {{"Close", [](MyPopUP& p) { p.Hide(); }}});
  Answer(*first, "Close");
  EXPECT_FALSE(firstRef) << "destroyed once hidden";
  MyPopUP* second = PopupManager::GetInstance("general", "notice");
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(PopupManager::HasInstance("notice"));
  // The key is free again after the destruction, so the same name yields a new popup that carries
  // over no buttons from the first.
  EXPECT_TRUE(second->myPopupButtons.empty());
}

TEST_F(PopupTest, MessageOnlyPopupStaysUntilHidden) {
  MyPopUP* popup = PopupManager::GetInstance("general", "wait");
  popup->Display("Please wait");
  // Far longer than the show and hide animations, to prove that a popup without buttons does not
  // close by itself.
  Seconds(2);
  EXPECT_TRUE(popup->gameObject().ActiveInHierarchy());
  EXPECT_TRUE(popup->myPopupButtons.empty());
  popup->Hide();
  Seconds(0.5);
  EXPECT_FALSE(PopupManager::IsAnyPopupActive());
}

TEST_F(PopupTest, KeptPopupStaysRegisteredAndShowsNewButtons) {
  MyPopUP* popup = PopupManager::GetInstance("general", "kept");
  popup->autoDestroy = false;
  int displayed = 0;
  popup->onDisplayed.Add([&displayed] { ++displayed; });
  popup->Display("One", {{"A", [](MyPopUP& p) { p.Hide(); }}});
  Answer(*popup, "A");
  EXPECT_EQ(displayed, 1);
  EXPECT_FALSE(popup->gameObject().ActiveSelf());
  EXPECT_TRUE(PopupManager::HasInstance("kept"));
  EXPECT_TRUE(PopupManager::IsAnyPopupActive()) << "hidden, but still under the popup parent";
  popup->Display("Two", {{"B", nullptr}, {"C", nullptr}});
  Frames(1);
  EXPECT_EQ(Captions(*popup), (std::vector<std::string>{"B", "C"}));
  Seconds(0.3);
  EXPECT_EQ(displayed, 1) << "listeners added at run time go when the popup is hidden";
}

TEST_F(PopupTest, ButtonsOfARowDoNotOverlap) {
  MyPopUP* popup = PopupExtensions::DisplayAutoDestroyPopupYN("Quit?", nullptr, engine.GetRandom());
  Seconds(0.3);
  // Both rectangles are taken in canvas space, so their edges can be compared directly. Waiting
  // first matters because a button that is still scaling in has a smaller rectangle.
  const engine::Rect yes =
      popup->myPopupButtons[0]->button->gameObject().GetComponent<engine::Image>()->Rect().CanvasRect();
  const engine::Rect no =
      popup->myPopupButtons[1]->button->gameObject().GetComponent<engine::Image>()->Rect().CanvasRect();
  EXPECT_LT(yes.x + yes.width, no.x);
  EXPECT_NEAR(yes.y, no.y, 0.01);
}

// The first answer is drawn from the main button template, the others from the secondary one, so
// Yes and No look different; each keeps its own caption.
TEST_F(PopupTest, TheFirstAnswerStandsOutFromTheOthers) {
  MyPopUP* popup = PopupExtensions::DisplayAutoDestroyPopupYN("Quit?", nullptr, engine.GetRandom());
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->secondaryButtonTemplate);
  Seconds(0.3);
  ASSERT_EQ(popup->myPopupButtons.size(), 2u);
  const auto face = [](const engine::Ref<MyPopupUtility::MyPopupButton>& b) {
    return b->button->gameObject().GetComponent<engine::Image>()->GetColor();
  };
  EXPECT_EQ(face(popup->myPopupButtons[0]),
            popup->buttonTemplate->button->gameObject().GetComponent<engine::Image>()->GetColor());
  EXPECT_EQ(face(popup->myPopupButtons[1]),
            popup->secondaryButtonTemplate->button->gameObject().GetComponent<engine::Image>()->GetColor());
  // The two checks above would also pass if both templates had the same colour, so the difference
  // is checked separately.
  EXPECT_NE(face(popup->myPopupButtons[0]), face(popup->myPopupButtons[1]));
  EXPECT_EQ(Captions(*popup), (std::vector<std::string>{"Yes", "No"}));
}

TEST_F(PopupTest, WithoutInitNoPopupAndOneErrorLine) {
  // Undoes the setup that the other tests rely on, so that the request below meets a manager with
  // no templates.
  PopupManager::ReleaseResources();
  engine::ScopedLogCapture log;
  EXPECT_FALSE(PopupManager::IsInitialized());
  EXPECT_EQ(PopupExtensions::DisplayAutoDestroyPopupYN("Quit?", nullptr, engine.GetRandom()), nullptr);
  EXPECT_TRUE(log.Sink().Has(engine::LogLevel::Error, "PopupManager not initialized yet"));
}

TEST_F(PopupTest, UnknownTemplateAndSecondRegistrationAreErrors) {
  EXPECT_THROW(PopupManager::GetInstance("no such template", "x"), engine::KeyNotFoundError);
  MyPopUP& popup = *PopupManager::GetInstance("general", "y");
  // A template name can be registered once. The scene already provides "general", so registering
  // it again must throw and not replace the first.
  EXPECT_THROW(PopupManager::SetTemplate("general", popup), engine::ArgumentError);
}

TEST_F(PopupTest, BuildStartsANewSetOfButtons) {
  PopupBuilder builder = PopupBuilder::GetBuilder();
  builder.SetMessage("m").SetButton("a", nullptr).SetButton("b", nullptr).Build();
  ASSERT_EQ(builder.GetBtnDatas().size(), 2u);
  // Build closes the current set, so the next SetButton starts a new one: the list becomes "c"
  // alone, not "a", "b", "c". The message is not part of the set and stays "m".
  builder.SetButton("c", nullptr).Build();
  ASSERT_EQ(builder.GetBtnDatas().size(), 1u);
  EXPECT_EQ(builder.GetBtnDatas()[0].buttonText, "c");
  EXPECT_EQ(builder.GetMessage(), "m");
}

TEST_F(PopupTest, RandomKeysAreTheNameAndThreeNumbersFrom1To998) {
  for (int i = 0; i < 200; ++i) {
    const std::string key = PopupExtensions::GetRandomString("general", engine.GetRandom());
    ASSERT_EQ(key.rfind("general", 0), 0u);
    // Skips the 7 letters of "general". Each number from 1 to 998 has one to three digits, so
    // three of them give 3 to 9: 7, 45 and 998 become "745998". No number is 0 or padded, so the
    // first digit is never 0.
    const std::string digits = key.substr(7);
    ASSERT_GE(digits.size(), 3u);
    ASSERT_LE(digits.size(), 9u);
    EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_NE(digits[0], '0');
  }
}

TEST_F(PopupTest, PredefinedButtonsTakeClicksAtOnceAndRefuseTooManyDescriptions) {
  engine::GameObject& root =
      engine.Scenes().ActiveScene().CreateObject("Predefined", std::make_shared<engine::RectTransform>());
  auto& popup = root.AddComponent<MyPopUPWithPredefineButtons>();
  engine::GameObject& placed = root.CreateChild("Button");
  auto& button = placed.AddComponent<MyPopupButtonExtend>();
  button.button = placed.AddComponent<engine::Button>();
  // The popup owns exactly one placed button. One description fits, while the two given at the end
  // have no second button to go to and are refused with an error.
  popup.buttons = {button};
  int clicks = 0;
  popup.Display("one", {{"Go", [&clicks](MyPopUP&) { ++clicks; }}});
  // No time passes between the click and the check, so the action has to run inside Click itself.
  popup.myPopupButtons[0]->button->Click();
  EXPECT_EQ(clicks, 1) << "no pulse first";
  EXPECT_THROW(popup.Display("two", {{"a", nullptr}, {"b", nullptr}}), engine::ArgumentError);
}

// [SECTION] Back key

TEST_F(PopupTest, BackAsksToQuitAndOnlyYesQuits) {
  int quits = 0;
  QuitPrompt prompt([&quits] { ++quits; });
  prompt.OnBackPressed(engine);
  // The prompt does not hand out its popup, so it is looked up in the scene. It must be found anew
  // for the second question, as the first popup is destroyed after its answer.
  Answer(*engine.FindObjectOfType<MyPopUP>(), "No");
  EXPECT_EQ(quits, 0);
  prompt.OnBackPressed(engine);
  Answer(*engine.FindObjectOfType<MyPopUP>(), "Yes");
  EXPECT_EQ(quits, 1);
}

TEST_F(PopupTest, BackWhileAskingWithdrawsTheQuestion) {
  int quits = 0;
  QuitPrompt prompt([&quits] { ++quits; });
  prompt.OnBackPressed(engine);
  Seconds(0.3);
  // The second press comes once the popup is fully shown. It hides the question without choosing
  // an answer, so the quit action must not run.
  prompt.OnBackPressed(engine);
  Seconds(0.5);
  EXPECT_FALSE(PopupManager::IsAnyPopupActive());
  EXPECT_EQ(quits, 0);
}

// [SECTION] Reset of the saved progress

TEST_F(PopupTest, ResetAnsweredYesAsksTheNextStartToWipeTheSave) {
  // A saved record that has to survive the answer: Yes only sets a flag for the next start and
  // deletes nothing now.
  DataManager::SetInt("levelNum", 7);
  Settings().Display();
  Frames(1);
  Tap(*Settings().resetBtn);
  MyPopUP* popup = engine.FindObjectOfType<MyPopUP>();
  ASSERT_NE(popup, nullptr);
  Answer(*popup, "Yes");
  EXPECT_TRUE(DataManager::GetBool(IS_RESET_KEY, false));
  EXPECT_EQ(DataManager::GetInt("levelNum", 0), 7) << "the running game keeps its records";
  // The question was destroyed during Answer, so the popup found now is the notice that followed
  // it.
  MyPopUP* notice = engine.FindObjectOfType<MyPopUP>();
  ASSERT_NE(notice, nullptr) << "Yes says at once what happens";
  EXPECT_EQ(notice->mesagText->GetText(), SettingView::kResetNotice);
  EXPECT_EQ(Captions(*notice), std::vector<std::string>{"Ok"});
}

// Yes loses the progress: it wears the danger colour (red over green), No the safe one.
TEST_F(PopupTest, TheResetQuestionsYesLooksDangerousAndItsNoSafe) {
  Settings().Display();
  Frames(1);
  Tap(*Settings().resetBtn);
  MyPopUP* popup = engine.FindObjectOfType<MyPopUP>();
  ASSERT_NE(popup, nullptr);
  Seconds(0.3);
  ASSERT_EQ(Captions(*popup), (std::vector<std::string>{"Yes", "No"}));
  const auto face = [&](std::size_t i) {
    return popup->myPopupButtons[i]->button->gameObject().GetComponent<engine::Image>()->GetColor();
  };
  // Dominance is tested by a factor of two, not by exact colours: red 0.8 over green 0.3 passes,
  // since 0.8 > 0.6. The shades can change as long as one channel clearly leads.
  EXPECT_GT(face(0).r, face(0).g * 2) << "Yes";
  EXPECT_GT(face(1).g, face(1).r * 2) << "No";
}

TEST_F(PopupTest, ResetAnsweredNoKeepsEverything) {
  Settings().Display();
  Frames(1);
  Tap(*Settings().resetBtn);
  MyPopUP* popup = engine.FindObjectOfType<MyPopUP>();
  ASSERT_NE(popup, nullptr);
  Answer(*popup, "No");
  // Checks that the key is absent, not merely false, so answering No must write nothing at all.
  EXPECT_FALSE(DataManager::HasKey(IS_RESET_KEY));
}

}  // namespace
}  // namespace nibblewick::testing
