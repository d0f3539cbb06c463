// UiTweens.cpp: the UI property tweens as custom tweens of the tween manager.
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace nibblewick::engine {
// Each function hands the tween manager a target, an end value, a duration, and three callbacks
// that read, write and blend the property. The blends do not clamp their factor, so an easing that
// leaves 0 to 1 overshoots instead of stopping at the end value.
Tween AnchorMove(TweenManager& tweens, RectTransform& target, Vector2 to, float duration) {
  return tweens.Property(
      target, to, duration, [](RectTransform& r) { return r.AnchoredPosition(); },
      [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); },
      [](Vector2 a, Vector2 b, float e) { return a + (b - a) * e; });
}

Tween AnchorMoveY(TweenManager& tweens, RectTransform& target, float toY, float duration) {
  return tweens.Property(
      target, toY, duration, [](RectTransform& r) { return r.AnchoredPosition().y; },
      [](RectTransform& r, float y) {
        // x is read again at every write, so something else can move the element sideways while
        // this tween runs.
        r.SetAnchoredPosition({r.AnchoredPosition().x, y});
      },
      LerpUnclamped);
}

Tween Fade(TweenManager& tweens, CanvasGroup& target, float toAlpha, float duration) {
  return tweens.Property(
      target, toAlpha, duration, [](CanvasGroup& g) { return g.Alpha(); },
      [](CanvasGroup& g, float a) { g.SetAlpha(a); }, LerpUnclamped);
}

Tween ColorTo(TweenManager& tweens, Image& target, Color to, float duration) {
  return tweens.Property(
      target, to, duration, [](Image& i) { return i.GetColor(); }, [](Image& i, Color c) { i.SetColor(c); },
      [](Color a, Color b, float e) {
        // Alpha blends along with the colour; red from 0.2 to 0.6 at e = 0.5 gives 0.4.
        return Color{a.r + (b.r - a.r) * e, a.g + (b.g - a.g) * e, a.b + (b.b - a.b) * e, a.a + (b.a - a.a) * e};
      });
}

}  // namespace nibblewick::engine
