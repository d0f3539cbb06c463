// PopupExtensions.cpp
#include "ui/PopupExtensions.h"

#include <utility>

#include "ui/MyPopUP.h"
#include "ui/PopupBuilder.h"
#include "ui/PopupManager.h"

namespace nibblewick {
namespace {

using MyPopupUtility::MyPopUP;
using MyPopupUtility::PopupBuilder;
using MyPopupUtility::PopupManager;

MyPopUP* ShowOk(MyPopUP* popup, std::string message) {
  if (popup == nullptr) return nullptr;
  // GetBuilder() returns a temporary and the setters return references to it, so the chain has to
  // stay within one expression. Build() comes last because GetBtnDatas() returns only the built
  // set.
  popup->Display(
      PopupBuilder::GetBuilder().SetMessage(std::move(message)).SetButton("Ok", [](MyPopUP& p) { p.Hide(); }).Build());
  return popup;
}

MyPopUP* ShowYesNo(MyPopUP* popup, std::string message, const std::function<void(bool)>& action) {
  // Without a popup there is no question, and action is not called.
  if (popup == nullptr) return nullptr;
  // Makes one click handler per answer. action is captured by value because the click comes after
  // this function has returned, when the caller's function object may be gone.
  const auto answer = [action](bool yes) {
    return [action, yes](MyPopUP& p) {
      // Hiding starts before action runs, so onHide listeners hear of it before the answer is
      // delivered. An empty action just closes the popup.
      p.Hide();
      if (action) action(yes);
    };
  };
  // Yes is added first because a popup with a secondary button template uses it for every button
  // after the first.
  popup->Display(PopupBuilder::GetBuilder()
                     .SetMessage(std::move(message))
                     .SetButton("Yes", answer(true))
                     .SetButton("No", answer(false))
                     .Build());
  return popup;
}

}  // namespace

MyPopUP* PopupExtensions::DisplayAutoDestroyPopup(const std::string& templateType, const std::string& popupId,
                                                  std::string message) {
  // The caller picks the id here, while the overloads below draw a random one.
  return ShowOk(PopupManager::GetInstance(templateType, popupId), std::move(message));
}

MyPopUP* PopupExtensions::DisplayAutoDestroyPopup(std::string message, engine::Random& random) {
  return DisplayAutoDestroyPopup(kGeneralTemplate, GetRandomString(kGeneralTemplate, random), std::move(message));
}

MyPopUP* PopupExtensions::DisplayAutoDestroyPopupYN(std::string message, const std::function<void(bool)>& action,
                                                    engine::Random& random) {
  return ShowYesNo(PopupManager::GetInstance(kGeneralTemplate, GetRandomString(kGeneralTemplate, random)),
                   std::move(message), action);
}

MyPopUP* PopupExtensions::DisplayAutoDestroyDangerPopupYN(std::string message, const std::function<void(bool)>& action,
                                                          engine::Random& random) {
  return ShowYesNo(PopupManager::GetInstance(kDangerTemplate, GetRandomString(kDangerTemplate, random)),
                   std::move(message), action);
}

std::string PopupExtensions::GetRandomString(const std::string& str, engine::Random& random) {
  std::string key = str;
  // Draws of 5, 120 and 998 turn "general" into "general5120998".
  for (int i = 0; i < 3; ++i) key += std::to_string(random.Range(1, 999));
  return key;
}

}  // namespace nibblewick
