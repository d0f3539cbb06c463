// UiTweens.h: tweens of UI properties (anchored position, transparency group alpha, image
// colour), built on the tween manager's custom tweens; each dies with its target.
#pragma once

#include "engine/flow/Tween.h"

namespace nibblewick::engine {

class RectTransform;
class CanvasGroup;
class Image;

Tween AnchorMove(TweenManager& tweens, RectTransform& target, Vector2 to, float duration);
Tween AnchorMoveY(TweenManager& tweens, RectTransform& target, float toY, float duration);
Tween Fade(TweenManager& tweens, CanvasGroup& target, float toAlpha, float duration);
Tween ColorTo(TweenManager& tweens, Image& target, Color to, float duration);

}  // namespace nibblewick::engine
