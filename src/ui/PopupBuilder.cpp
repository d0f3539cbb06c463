// PopupBuilder.cpp
#include "ui/PopupBuilder.h"

#include <utility>

namespace nibblewick::MyPopupUtility {

// Collects a message and button descriptions, which readers see only after Build().
PopupBuilder& PopupBuilder::SetMessage(std::string text) {
  message = std::move(text);
  return *this;
}

PopupBuilder& PopupBuilder::SetButton(std::string name, std::function<void(MyPopUP&)> act) {
  btnList.push_back({std::move(name), std::move(act)});
  return *this;
}

PopupBuilder& PopupBuilder::Build() {
  m_btns = std::move(btnList);
  // A moved-from vector has unspecified contents, so this makes the next set surely start empty.
  btnList.clear();
  return *this;
}

}  // namespace nibblewick::MyPopupUtility
