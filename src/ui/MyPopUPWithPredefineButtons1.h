// MyPopUPWithPredefineButtons1.h: a predefined-button popup with a picture.
#pragma once

#include "engine/scene/RefVisitor.h"
#include "engine/ui/Image.h"
#include "ui/MyPopUPWithPredefineButtons.h"

namespace nibblewick {

// Adds one picture reference to the predefined-button popup and leaves display and clicks to the
// base class.
class MyPopUPWithPredefineButtons1 : public MyPopUPWithPredefineButtons {
 public:
  MyPopUPWithPredefineButtons1() = default;
  MyPopUPWithPredefineButtons1(const MyPopUPWithPredefineButtons1&) = default;

  engine::Ref<engine::Image> image;

 protected:
  void VisitRefs(engine::RefVisitor& visit) override {
    // Must stay: it visits the references held by the base classes, the placed buttons among them.
    MyPopUPWithPredefineButtons::VisitRefs(visit);
    visit(image);
  }
};

}  // namespace nibblewick
