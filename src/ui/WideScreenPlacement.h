// WideScreenPlacement.h: puts a UI element in one of two places by the screen's shape: its tall
// place on a screen taller than wide (a phone held upright), its wide place otherwise (a phone on
// its side, a desktop window), where the room beside an element is free and the room above it is
// the scene. A pointer text that belongs to the element follows with its own places and glyphs.
// A component of the element; it checks the shape every frame, as a window may be resized.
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

  // True when the screen is wider than tall.
  bool IsWide() const;

 protected:
  void Update() override;
  void VisitRefs(engine::RefVisitor& visit) override;

 private:
  int shown_ = -1;  // the placement applied: 0 tall, 1 wide; -1 none yet
};

}  // namespace nibblewick
