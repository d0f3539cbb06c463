// WideScreenPlacement.cpp
#include "ui/WideScreenPlacement.h"

#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"

namespace nibblewick {
namespace {

// Places a UI element, and its pointer text when one is set, by the screen's aspect. Anchors,
// positions and glyphs are written only in a frame where the wide-or-tall answer differs from the
// one kept in shown_.
void MoveTo(engine::RectTransform& rect, const WideScreenPlacement::Place& place) {
  rect.SetAnchors(place.anchor, place.anchor);
  rect.SetAnchoredPosition(place.position);
}

}  // namespace

bool WideScreenPlacement::IsWide() const { return engine().GetScreen().Aspect() >= kWideAspect; }

void WideScreenPlacement::Update() {
  const bool isWide = IsWide();
  // shown_ starts at -1, equal to neither 0 nor 1, so the first update applies a place whatever
  // the screen.
  if (shown_ == static_cast<int>(isWide)) return;
  shown_ = static_cast<int>(isWide);
  MoveTo(static_cast<engine::RectTransform&>(transform()), isWide ? wide : tall);
  if (engine::Text* text = pointer.Get()) {
    MoveTo(text->Rect(), isWide ? pointerWide : pointerTall);
    text->SetText(isWide ? glyphWide : glyphTall);
  }
}

void WideScreenPlacement::VisitRefs(engine::RefVisitor& visit) { visit(pointer); }

}  // namespace nibblewick
