// Graphic.cpp: a graphic's rect transform, checked.
#include "engine/ui/Graphic.h"

#include "engine/diagnostics/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace nibblewick::engine {

// Casts the owner's transform to a RectTransform on each call and throws InvalidCastError when the
// object carries another kind of transform.
RectTransform& Graphic::Rect() const {
  auto* rect = dynamic_cast<RectTransform*>(&transform());
  if (rect == nullptr) throw InvalidCastError("a UI graphic sits on an object without a RectTransform");
  return *rect;
}

}  // namespace nibblewick::engine
