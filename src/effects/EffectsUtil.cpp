// EffectsUtil.cpp: the pop tween and the shake routines with their shared frame.
#include "effects/EffectsUtil.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Engine.h"
#include "engine/flow/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace nibblewick {
namespace {

using engine::Ref;
using engine::Routine;
using engine::Transform;

constexpr float kDefaultPopScale = 1.1f;
constexpr float kMaxWobbleDegrees = 15.0f;

// The swing of the two back-and-forth shakes: cos(20 t) in degrees, halved. Its amplitude of about
// 28.6 exceeds the usual clamps, so the shakes dwell at their limits and switch through 0 about
// six times as t runs from 0 to 1.
float Swing(float normalisedTime) { return std::cos(20.0f * normalisedTime) * engine::kRadToDeg * 0.5f; }

// A negative limit would make an empty range; the sign of a limit carries no meaning.
float ClampToLimit(float value, float limit) { return std::clamp(value, -std::fabs(limit), std::fabs(limit)); }

// The frame shared by every shake: apply(normalisedTime) at each frame while the time is below 1,
// then one more frame. Ends early, leaving the caller to notice, when the target is destroyed.
Routine ShakeFrames(Ref<Transform> target, float duration, std::function<void(Transform&, float)> apply) {
  const float rate = 1.0f / duration;
  float normalisedTime = 0;
  while (normalisedTime < 1.0f) {
    apply(*target, normalisedTime);
    co_await engine::NextFrame();
    if (!target) co_return;
    normalisedTime += target->engine().Time().deltaTime * rate;
  }
  co_await engine::NextFrame();
}

void Finish(const std::function<void()>& onComplete) {
  if (onComplete) onComplete();
}

Routine Wobble(Ref<Transform> t, float delay, float time, std::function<void()> onComplete) {
  co_await engine::WaitSecondsRealtime{delay};
  if (!t) co_return;
  const engine::Quaternion saved = t->LocalRotation();
  co_await ShakeFrames(t, time, [](Transform& target, float normalisedTime) {
    const float angle = ClampToLimit(Swing(normalisedTime), kMaxWobbleDegrees);
    target.SetLocalRotation(engine::Quaternion::AngleAxis(angle, engine::Vector3::Forward()));
  });
  if (!t) co_return;
  t->SetLocalRotation(saved);
  Finish(onComplete);
}

Routine OffsetShake(Ref<engine::RectTransform> t, engine::Vector2 power, float delay, float time,
                    std::function<void()> onComplete) {
  co_await engine::WaitSecondsRealtime{delay};
  if (!t) co_return;
  const engine::Vector2 saved = t->AnchoredPosition();
  co_await ShakeFrames(t, time, [power, saved](Transform& target, float normalisedTime) {
    const float swing = Swing(normalisedTime);
    static_cast<engine::RectTransform&>(target).SetAnchoredPosition(
        saved + engine::Vector2{ClampToLimit(swing, power.x), ClampToLimit(swing, power.y)});
  });
  if (!t) co_return;
  t->SetAnchoredPosition(saved);
  Finish(onComplete);
}

Routine Jitter(Ref<Transform> t, float magnitude, float time, std::function<void()> onComplete) {
  if (!t) co_return;
  const engine::Vector3 saved = t->Position();
  co_await ShakeFrames(t, time, [saved, magnitude](Transform& target, float normalisedTime) {
    const engine::Vector2 r = target.engine().GetRandom().InsideUnitCircle();
    target.SetPosition(saved + engine::Vector3{r.x, r.y, 0} * (magnitude * (1.0f - normalisedTime)));
  });
  if (!t) co_return;
  t->SetPosition(saved);
  Finish(onComplete);
}

}  // namespace

void EffectsUtil::ButtonClickEffect(engine::GameObject& target, std::function<void()> onAnimationDone, float duretion) {
  ButtonClickEffect(target, kDefaultPopScale, std::move(onAnimationDone), duretion);
}

void EffectsUtil::ButtonClickEffect(engine::GameObject& target, float scale, std::function<void()> onAnimationDone,
                                    float duretion) {
  Transform& t = target.transform();
  const engine::Vector3 start = t.LocalScale();
  t.SetLocalScale(start * scale);
  // The tween dies with its target, so the completion only runs while the target exists; the
  // exact reset removes the float error the eased steps may leave.
  target.GetEngine()
      .Tweens()
      .Scale(t, start, duretion)
      .SetEase(engine::Ease::InOutBack)
      .OnComplete([ref = Ref<Transform>(t), start, done = std::move(onAnimationDone)] {
        ref->SetLocalScale(start);
        Finish(done);
      });
}

Routine EffectsUtil::ShakeOjectEffect(Transform& t, float delay, float time, std::function<void()> onComplete) {
  return Wobble(Ref<Transform>(t), delay, time, std::move(onComplete));
}

Routine EffectsUtil::ShakeOjectEffectPosition2d(engine::RectTransform& t, engine::Vector2 power, float delay,
                                                float time, std::function<void()> onComplete) {
  return OffsetShake(Ref<engine::RectTransform>(t), power, delay, time, std::move(onComplete));
}

Routine EffectsUtil::ShakeOject2dEffect(Transform& t, float magnitude, float time, std::function<void()> onComplete) {
  return Jitter(Ref<Transform>(t), magnitude, time, std::move(onComplete));
}

}  // namespace nibblewick
