// MyPopupButtonExtend.h: the popup button the templates carry.
#pragma once

#include "ui/MyPopupButton.h"

namespace nibblewick {

class MyPopupButtonExtend : public MyPopupUtility::MyPopupButton {
 public:
  MyPopupButtonExtend() = default;
  MyPopupButtonExtend(const MyPopupButtonExtend&) = default;
};

}  // namespace nibblewick
