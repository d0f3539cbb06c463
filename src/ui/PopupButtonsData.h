// PopupButtonsData.h: one button of a popup as the caller describes it: its caption and what a
// click does with the popup.
#pragma once

#include <functional>
#include <string>

namespace nibblewick::MyPopupUtility {

class MyPopUP;

struct PopupButtonsData {
  std::string buttonText;
  // Called after the click's pulse with the popup the button is on; may be empty. A click does
  // not hide the popup: the action calls Hide() when it should.
  std::function<void(MyPopUP&)> action;
};

}  // namespace nibblewick::MyPopupUtility
