// SafeArea.h: keeps a UI element over the part of the screen the system leaves free (a phone's
// notch and home bar cover strips at the top and bottom edges): it stretches the element over its
// parent less the screen's safe-area insets, so whatever is anchored to the element's edges sits
// inside them. Insets come from Screen::safeInsets, in pixels; insets taller together than the
// screen are shrunk in proportion, leaving an empty strip. Runs before the frame is drawn.
#pragma once

#include "engine/scene/Component.h"

namespace nibblewick::engine {

class SafeArea : public Component {
 public:
  SafeArea() = default;
  SafeArea(const SafeArea&) = default;

  // Sets the element's rectangle for the current screen and insets.
  void Fit();

 protected:
  void Start() override { Fit(); }
  void LateUpdate() override { Fit(); }
};

}  // namespace nibblewick::engine
