// WideScreenPlacement.cpp
#include "ui/WideScreenPlacement.h"

#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"

namespace nibblewick {
namespace {

void MoveTo(engine::RectTransform& rect, const WideScreenPlacement::Place& place) {
  rect.SetAnchors(place.anchor, place.anchor);
  rect.SetAnchoredPosition(place.position);
}

}  // namespace

bool WideScreenPlacement::IsWide() const { return engine().GetScreen().Aspect() >= kWideAspect; }

void WideScreenPlacement::Update() {
  const bool wide = IsWide();
  if (shown_ == static_cast<int>(wide)) return;
  shown_ = static_cast<int>(wide);
  MoveTo(static_cast<engine::RectTransform&>(transform()), wide ? this->wide : tall);
  if (engine::Text* text = pointer.Get()) {
    MoveTo(text->Rect(), wide ? pointerWide : pointerTall);
    text->SetText(wide ? glyphWide : glyphTall);
  }
}

void WideScreenPlacement::VisitRefs(engine::RefVisitor& visit) { visit(pointer); }

}  // namespace nibblewick
