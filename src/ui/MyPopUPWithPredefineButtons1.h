// MyPopUPWithPredefineButtons1.h: a predefined-button popup with a picture.
#pragma once

#include "engine/ui/Image.h"
#include "ui/MyPopUPWithPredefineButtons.h"

namespace nibblewick {

class MyPopUPWithPredefineButtons1 : public MyPopUPWithPredefineButtons {
 public:
  MyPopUPWithPredefineButtons1() = default;
  MyPopUPWithPredefineButtons1(const MyPopUPWithPredefineButtons1&) = default;

  engine::Ref<engine::Image> image;

 protected:
  void OnCloned(const engine::CloneMap& map) override {
    MyPopUPWithPredefineButtons::OnCloned(map);
    map.Remap(image);
  }
};

}  // namespace nibblewick
