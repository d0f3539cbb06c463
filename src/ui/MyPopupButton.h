// MyPopupButton.h: base of the button a popup shows for each of its button descriptions: the
// clickable part and its caption. Lives on the button's object, under the popup that made it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RefVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace nibblewick::MyPopupUtility {

class MyPopupButton : public engine::Component {
 public:
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Text> text;  // the caption; may be absent

 protected:
  MyPopupButton() = default;
  MyPopupButton(const MyPopupButton&) = default;
  void VisitRefs(engine::RefVisitor& visit) override { visit(button, text); }
};

}  // namespace nibblewick::MyPopupUtility
