// LoadingScreen.h: the overlay the GameManager shows while a mini-game scene loads; its bar
// eases towards the target progress after every frame's updates.
#pragma once

#include "engine/ui/Image.h"
#include "ui/BaseScreenUI.h"

namespace nibblewick {

class LoadingScreen : public BaseScreenUI {
 public:
  engine::Ref<engine::Image> progressImage;  // the filled bar
  float tempProgress = 0;                    // the bar's target

  // With force the bar jumps to progress; in every case progress becomes the target.
  void UpdateProgress(float progress, bool force);

 protected:
  void LateUpdate() override;
};

}  // namespace nibblewick
