// Tween.cpp: tween state and stepping.
#include "engine/flow/Tween.h"

#include <algorithm>

#include "engine/flow/CallbackFailure.h"
#include "engine/flow/GameTime.h"
#include "engine/scene/Transform.h"

namespace nibblewick::engine {

// Keeps each tween as a shared state that the manager steps once per frame, while Tween handles
// refer to it weakly. When the delay is over, begin is called once and returns the apply function
// used from then on. Advance feeds it eased progress until the duration is reached, and Finish
// applies the end value and runs the callbacks. Ending or killing a tween only marks it dead;
// Update removes it after its loop.
struct TweenState {
  float duration = 0;
  float delay = 0;
  Ease ease = Ease::Linear;
  bool ignoreTimeScale = false;
  bool hasTarget = false;
  Ref<Object> target;
  const Object* targetIdentity = nullptr;
  std::function<std::function<void(float)>()> begin;
  std::function<void(float)> apply;  // set when the delay is over
  std::function<void()> onUpdate;
  std::function<void()> onComplete;
  std::int64_t createdFrame = 0;
  double elapsed = 0;  // seconds past the delay; negative while waiting
  bool dead = false;

  bool TargetGone() const { return hasTarget && !target.IsAlive(); }

  // Also reached from Kill during the delay, when begin has not run yet. It applies exactly 1
  // whatever the ease, and marks the tween dead before the callbacks, so a Kill from one of them
  // does nothing.
  void Finish() {
    if (!apply) apply = begin();
    apply(1.0f);
    dead = true;
    if (onUpdate) onUpdate();
    if (onComplete) onComplete();
  }

  // Advances by dt; returns true when this step ended the tween.
  void Advance(double dt) {
    elapsed += dt;
    // Time past the delay is kept: with a delay of 0.5 and steps of 0.2, elapsed goes -0.3, -0.1,
    // 0.1, and the third step already shows 0.1 s of progress.
    if (elapsed < 0) return;
    if (!apply) apply = begin();
    // Catches a zero duration too, before the division below.
    if (elapsed >= duration) {
      Finish();
      return;
    }
    apply(Evaluate(ease, static_cast<float>(elapsed / duration)));
    if (onUpdate) onUpdate();
  }
};

namespace {

template <class F>
Tween& Modify(Tween& tween, const std::weak_ptr<TweenState>& state, F&& change) {
  // A tween that has ended or been removed ignores further settings, and the call chain still
  // works.
  if (auto s = state.lock(); s && !s->dead) change(*s);
  return tween;
}

}  // namespace

Tween& Tween::SetDelay(float seconds) {
  return Modify(*this, state_, [&](TweenState& s) {
    s.delay = std::max(0.0f, seconds);
    // Rewinds the clock, so on a running tween this starts a new wait; begin is not called again.
    s.elapsed = -static_cast<double>(s.delay);
  });
}
Tween& Tween::SetEase(Ease ease) {
  return Modify(*this, state_, [&](TweenState& s) { s.ease = ease; });
}
Tween& Tween::SetIgnoreTimeScale(bool ignore) {
  return Modify(*this, state_, [&](TweenState& s) { s.ignoreTimeScale = ignore; });
}
Tween& Tween::SetTarget(Ref<Object> target) {
  return Modify(*this, state_, [&](TweenState& s) {
    // Read before the reference is moved away below. KillTweensOf compares this address.
    s.targetIdentity = target.Get();
    s.hasTarget = true;
    s.target = std::move(target);
  });
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
  return Modify(*this, state_, [&](TweenState& s) { s.onUpdate = std::move(callback); });
}
Tween& Tween::OnComplete(std::function<void()> callback) {
  return Modify(*this, state_, [&](TweenState& s) { s.onComplete = std::move(callback); });
}

void Tween::Kill(bool complete) {
  auto s = state_.lock();
  if (!s || s->dead) return;
  // With its target gone, a tween is only marked dead: there is nothing left to receive the end
  // value, and its callbacks do not run.
  if (complete && !s->TargetGone()) {
    s->Finish();
  } else {
    s->dead = true;
  }
}

bool Tween::IsActive() const {
  auto s = state_.lock();
  return s && !s->dead;
}

TweenManager::~TweenManager() = default;

Tween TweenManager::Custom(float duration, Ref<Object> target, std::function<std::function<void(float)>()> begin) {
  auto state = std::make_shared<TweenState>();
  state->duration = std::max(0.0f, duration);
  state->begin = std::move(begin);
  state->createdFrame = time_.frameCount;
  tweens_.push_back(state);
  Tween tween{state};
  // Without a live target the tween is not tied to an object, and runs until it finishes, fails or
  // is killed through its handle.
  if (target.IsAlive()) tween.SetTarget(std::move(target));
  return tween;
}

Tween TweenManager::Value(float from, float to, float duration, std::function<void(float)> onValue) {
  return Custom(duration, nullptr, [from, to, onValue = std::move(onValue)] {
    // Unclamped, so that the Back and Elastic curves can pass beyond both ends.
    return [from, to, onValue](float e) { onValue(LerpUnclamped(from, to, e)); };
  });
}

Tween TweenManager::Move(Transform& target, Vector3 to, float duration) {
  return Property(
      target, to, duration, [](Transform& t) { return t.Position(); },
      [](Transform& t, Vector3 v) { t.SetPosition(v); }, Vector3::LerpUnclamped);
}

Tween TweenManager::LocalMove(Transform& target, Vector3 to, float duration) {
  return Property(
      target, to, duration, [](Transform& t) { return t.LocalPosition(); },
      [](Transform& t, Vector3 v) { t.SetLocalPosition(v); }, Vector3::LerpUnclamped);
}

Tween TweenManager::Scale(Transform& target, Vector3 to, float duration) {
  return Property(
      target, to, duration, [](Transform& t) { return t.LocalScale(); },
      [](Transform& t, Vector3 v) { t.SetLocalScale(v); }, Vector3::LerpUnclamped);
}

Tween TweenManager::LocalRotate(Transform& target, Quaternion to, float duration) {
  // From e = 1 on the target rotation itself is returned, so the tween ends exactly on it and any
  // overshoot past it is cut off.
  return Property(
      target, to, duration, [](Transform& t) { return t.LocalRotation(); },
      [](Transform& t, Quaternion q) { t.SetLocalRotation(q); },
      [](Quaternion a, Quaternion b, float e) { return e >= 1.0f ? b : Quaternion::Slerp(a, b, e); });
}

void TweenManager::KillTweensOf(const Object& target, bool complete) {
  for (auto& s : tweens_) {
    if (s->hasTarget && s->targetIdentity == &target) Tween{s}.Kill(complete);
  }
}

void TweenManager::Update() {
  // Tweens created by callbacks are appended beyond this count and wait for the next update.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<TweenState> s = tweens_[i];  // callbacks may create tweens
    if (s->dead) continue;
    if (s->TargetGone()) {
      s->dead = true;
      continue;
    }
    // A tween takes its first step in the frame after its creation, so it is not charged for time
    // that passed before it existed.
    if (s->createdFrame >= time_.frameCount) continue;
    try {
      s->Advance(s->ignoreTimeScale ? time_.unscaledDeltaTime : time_.deltaTime);
    } catch (const std::exception& e) {
      s->dead = true;  // a tween that failed once would fail every frame
      ReportFailure("tween", s->target.Get(), e);
    }
  }
  // The only place where states leave the list, so indices stay valid while callbacks kill tweens
  // during the loop.
  std::erase_if(tweens_, [](const auto& s) { return s->dead; });
}

}  // namespace nibblewick::engine
