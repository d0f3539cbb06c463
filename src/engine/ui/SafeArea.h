// SafeArea.h: keeps a UI element over the part of the screen the system leaves free (a phone's
// notch and home bar cover strips at the top and bottom edges): it stretches the element over its
// parent less the screen's safe-area insets, so whatever is anchored to the element's edges sits
// inside them. Insets come from Screen::safeInsets, in pixels; insets taller together than the
// screen are shrunk in proportion, leaving an empty strip. A bar's backdrop instead reaches out
// under the inset beside its bar, as a phone game paints its bars under a notch and a home bar
// while their content stays clear. Runs before the frame is drawn.
#pragma once

#include "engine/scene/Component.h"

namespace nibblewick::engine {

class SafeArea : public Component {
 public:
  SafeArea() = default;
  SafeArea(const SafeArea&) = default;

  enum class Reach {
    Inside,       // over the parent less both insets
    UnderTop,     // over the parent and the top inset above it
    UnderBottom,  // over the parent and the bottom inset below it
  };
  Reach reach = Reach::Inside;

  // Sets the element's rectangle for the current screen and insets.
  void Fit();

 protected:
  void Start() override { Fit(); }
  void LateUpdate() override { Fit(); }
};

}  // namespace nibblewick::engine
