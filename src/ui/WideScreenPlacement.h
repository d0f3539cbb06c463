// WideScreenPlacement.h: puts a UI element in one of two places by the screen's shape: its tall
// place on a phone held upright, its wide place on a screen at least kWideAspect wide for its
// height (a tablet, a phone on its side, a desktop window), where the tray has room beside an
// element and the room above it is the scene. A pointer text that belongs to the element follows with its own places
// and glyphs. A component of the element; it checks the shape every frame, as a window may be resized.
#pragma once

#include <string>

#include "engine/numbers/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RefVisitor.h"
#include "engine/ui/Text.h"

namespace nibblewick {

class WideScreenPlacement : public engine::Component {
 public:
  // Width over height from which a screen counts as wide: a 3:4 tablet does, a 9:16 phone not.
  static constexpr float kWideAspect = 0.7f;

  WideScreenPlacement() = default;
  WideScreenPlacement(const WideScreenPlacement&) = default;

  struct Place {
    engine::Vector2 anchor;    // in the parent, 0..1 (the pivot stays the element's own)
    engine::Vector2 position;  // canvas units from the anchor
  };
  Place tall, wide;

  engine::Ref<engine::Text> pointer;  // optional
  Place pointerTall, pointerWide;     // in the element
  std::string glyphTall, glyphWide;

  // True when the screen is at least kWideAspect wide for its height.
  bool IsWide() const;

 protected:
  void Update() override;
  void VisitRefs(engine::RefVisitor& visit) override;

 private:
  int shown_ = -1;  // the placement applied: 0 tall, 1 wide; -1 none yet
};

}  // namespace nibblewick
