// Tween.h: value, position, scale and rotation tweens with delay, easing, per-step and
// completion callbacks, time-scale independence and kill. A tween bound to a target dies with
// it. Tweens advance in the tween phase, from the frame after the one that created them; the
// last step sets the end value exactly, then the completion callback runs. Owned by the Engine.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/flow/Easing.h"
#include "engine/numbers/Math.h"
#include "engine/scene/Ref.h"

namespace nibblewick::engine {

struct GameTime;
class Transform;
struct TweenState;

// Handle to one tween; every setter returns the handle so calls can be chained. A handle to a
// finished or killed tween does nothing.
class Tween {
 public:
  Tween() = default;
  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease);
  // true: advances by unscaled time, so it runs while the game is paused.
  Tween& SetIgnoreTimeScale(bool ignore);
  // The tween dies (without completing) when target is destroyed.
  Tween& SetTarget(Ref<Object> target);
  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);
  // Stops the tween; with complete, first jumps to the end value and runs the completion callback.
  void Kill(bool complete = false);
  bool IsActive() const;

 private:
  friend class TweenManager;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}
  std::weak_ptr<TweenState> state_;
};

class TweenManager {
 public:
  explicit TweenManager(const GameTime& time) : time_(time) {}
  ~TweenManager();

  // Calls onValue with the eased value from `from` to `to` at each step.
  Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
  // Moves the world position (Move) or local position (LocalMove) from where it is when the
  // tween starts (after its delay) to `to`.
  Tween Move(Transform& target, Vector3 to, float duration);
  Tween LocalMove(Transform& target, Vector3 to, float duration);
  Tween Scale(Transform& target, Vector3 to, float duration);
  Tween LocalRotate(Transform& target, Quaternion to, float duration);
  // Building block for tweens of other properties: begin() runs when the delay is over and
  // returns the function that applies an eased progress (0 at the start, 1 at the end).
  Tween Custom(float duration, Ref<Object> target, std::function<std::function<void(float)>()> begin);
  // A tween of one property of target: get(target) reads it when the tween starts, and each
  // step writes set(target, mix(from, to, eased)).
  template <class T, class V, class Get, class Set, class Mix>
  Tween Property(T& target, V to, float duration, Get get, Set set, Mix mix) {
    Ref<T> ref(&target);
    return Custom(duration, ref, [ref, to, get, set, mix] {
      const V from = get(*ref);
      return std::function<void(float)>([ref, from, to, set, mix](float e) {
        if (ref) set(*ref, mix(from, to, e));
      });
    });
  }

  // Kills every tween bound to target.
  void KillTweensOf(const Object& target, bool complete = false);
  void Update();
  std::size_t Count() const { return tweens_.size(); }

 private:
  const GameTime& time_;
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace nibblewick::engine
