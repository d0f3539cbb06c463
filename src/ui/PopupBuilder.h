// PopupBuilder.h: assembles a popup's message and button row for MyPopUP::Display. The
// setters and Build() return the builder, so a popup reads as one chained expression.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/PopupButtonsData.h"

namespace nibblewick::MyPopupUtility {

class PopupBuilder {
 public:
  static PopupBuilder GetBuilder() { return {}; }

  PopupBuilder& SetMessage(std::string message);
  // Appends one button description to the set being filled.
  PopupBuilder& SetButton(std::string name, std::function<void(MyPopUP&)> act);
  // Makes the appended buttons the built set and starts a new, empty one.
  PopupBuilder& Build();

  const std::string& GetMessage() const { return message; }
  const std::vector<PopupButtonsData>& GetBtnDatas() const { return m_btns; }

 private:
  std::string message;
  std::vector<PopupButtonsData> m_btns;   // the set made by the last Build()
  std::vector<PopupButtonsData> btnList;  // appended since
};

}  // namespace nibblewick::MyPopupUtility
