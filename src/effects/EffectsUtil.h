// EffectsUtil.h: small reusable visual effects: the click pop of a button and three shakes (a
// rotation wobble, a clipped offset of a UI element, a fading random jitter).
#pragma once

#include <functional>

#include "engine/flow/Routine.h"
#include "engine/numbers/Math.h"

namespace nibblewick::engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace nibblewick::engine

namespace nibblewick {

// No state of its own. The pop is a tween of the engine's tween manager; the shakes are routines
// that the caller starts on one of its own components, which then owns them: stopping that
// component stops the shake and leaves the object where the shake had put it, without calling
// the completion callback. A shake whose target is destroyed ends quietly.
//
// Every shake applies its offset at the start of each frame while its normalised time is below
// 1; the time advances by the scaled frame time divided by the duration. Once it reaches 1 the
// shake waits one more frame, restores the saved value and calls onComplete (when given).
class EffectsUtil final {
 public:
  EffectsUtil() = delete;

  // Scales target up by 1.1 at once, then eases it back over duretion seconds (in-out-back) and
  // sets the starting scale exactly before calling onAnimationDone (may be empty).
  static void ButtonClickEffect(engine::GameObject& target, std::function<void()> onAnimationDone, float duretion);
  // The same pop with the factor `scale` instead of 1.1.
  static void ButtonClickEffect(engine::GameObject& target, float scale, std::function<void()> onAnimationDone,
                                float duretion);

  // After `delay` real-time seconds, wobbles t's local rotation about z for about `time` seconds,
  // at most 15 degrees either way (absolute angles, not added to the saved rotation).
  static engine::Routine ShakeOjectEffect(engine::Transform& t, float delay, float time,
                                          std::function<void()> onComplete = {});
  // After `delay` real-time seconds, jumps t's anchored position back and forth around where it
  // was, at most |power.x| horizontally and |power.y| vertically, for about `time` seconds.
  static engine::Routine ShakeOjectEffectPosition2d(engine::RectTransform& t, engine::Vector2 power, float delay,
                                                    float time, std::function<void()> onComplete = {});
  // Jitters t's world position in its x-y plane by random offsets of up to `magnitude` world
  // units, fading linearly to nothing over `time` seconds.
  static engine::Routine ShakeOject2dEffect(engine::Transform& t, float magnitude, float time,
                                            std::function<void()> onComplete = {});
};

}  // namespace nibblewick
