// MyPopUPWithPredefineButtonsElementCompleted.h: a predefined-button popup announcing a reward,
// with a picture, title and reward texts, and claim and close buttons.
#pragma once

#include "engine/scene/RefVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/MyPopUPWithPredefineButtons.h"

namespace nibblewick {

class MyPopUPWithPredefineButtonsElementCompleted : public MyPopUPWithPredefineButtons {
 public:
  MyPopUPWithPredefineButtonsElementCompleted() = default;
  MyPopUPWithPredefineButtonsElementCompleted(const MyPopUPWithPredefineButtonsElementCompleted&) = default;

  engine::Ref<engine::Image> image;
  engine::Ref<engine::Text> rewardText;
  engine::Ref<engine::Text> claimBtnText;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> closeText;
  engine::Ref<engine::Button> claimBtn;
  engine::Ref<engine::Button> closeBtn;

 protected:
  void VisitRefs(engine::RefVisitor& visit) override {
    MyPopUPWithPredefineButtons::VisitRefs(visit);
    visit(image, rewardText, claimBtnText, titleText, closeText, claimBtn, closeBtn);
  }
};

}  // namespace nibblewick
