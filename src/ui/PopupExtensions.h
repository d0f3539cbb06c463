// PopupExtensions.h: one-call popups: an "Ok" notice and a "Yes"/"No" question. The message-only
// forms use the "general" template under a fresh random key, so every call gets its own popup
// that destroys itself once answered. Need an initialised PopupManager with that template.
#pragma once

#include <functional>
#include <string>

#include "engine/numbers/Random.h"

namespace nibblewick {

namespace MyPopupUtility {
class MyPopUP;
}

class PopupExtensions {
 public:
  PopupExtensions() = delete;

  static constexpr const char* kGeneralTemplate = "general";
  // The template of a question whose Yes loses something (its Yes looks dangerous, its No safe).
  static constexpr const char* kDangerTemplate = "danger";

  // Each returns the popup shown, or null when the manager is not initialised.
  static MyPopupUtility::MyPopUP* DisplayAutoDestroyPopup(const std::string& templateType, const std::string& popupId,
                                                          std::string message);
  static MyPopupUtility::MyPopUP* DisplayAutoDestroyPopup(std::string message, engine::Random& random);
  // "Yes" hides the popup and calls action(true); "No" hides it and calls action(false).
  static MyPopupUtility::MyPopUP* DisplayAutoDestroyPopupYN(std::string message,
                                                            const std::function<void(bool)>& action,
                                                            engine::Random& random);
  // The same question on the danger template.
  static MyPopupUtility::MyPopUP* DisplayAutoDestroyDangerPopupYN(std::string message,
                                                                  const std::function<void(bool)>& action,
                                                                  engine::Random& random);
  // str followed by three draws from 1 to 998, in decimal without separators.
  static std::string GetRandomString(const std::string& str, engine::Random& random);
};

}  // namespace nibblewick
