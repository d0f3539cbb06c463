// Easing.cpp: the classic closed-form curves; Back uses the customary overshoot 1.70158.
#include "engine/flow/Easing.h"

#include <cmath>

#include "engine/numbers/Math.h"

namespace nibblewick::engine {
namespace {

// Computes easing curves from a few base shapes: Evaluate clamps t, then picks a curve by enum
// value. Most shapes are written as their In form, and Out and InOut build the other two by
// mirroring it. Bounce starts from its Out form instead, and InOutBack has its own formula because
// its overshoot constant differs.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas of equal steepness, each shifted so that it meets the next at height 1. The first
// reaches 1 at t = 1/2.75, since 7.5625 / 2.75² = 1; the second starts there at 0.25 + 0.75 = 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  auto arc = [](float u, float lift) { return n * u * u + lift; };
  if (t < 1 / d) return arc(t, 0);
  if (t < 2 / d) return arc(t - 1.5f / d, 0.75f);
  if (t < 2.5f / d) return arc(t - 2.25f / d, 0.9375f);
  return arc(t - 2.625f / d, 0.984375f);
}

// Plays the In curve at half size, then the same curve turned by 180 degrees. With InQuad, t =
// 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
float InOut(float t, float (*in)(float)) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }
float Out(float t, float (*in)(float)) { return 1 - in(1 - t); }

float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InQuart(float t) { return t * t * t * t; }
float InQuint(float t) { return t * t * t * t * t; }
// The power alone would give 2^-10, about 0.001, at t = 0, so the start is set to exactly 0.
float InExpo(float t) { return t == 0 ? 0 : std::pow(2.0f, 10 * t - 10); }
float InCirc(float t) { return 1 - std::sqrt(1 - t * t); }
float InBack(float t) { return (kBack + 1) * t * t * t - kBack * t * t; }
float InBounce(float t) { return 1 - OutBounce(1 - t); }
float InElastic(float t) {
  // The formula gives about -0.0005 at t = 0; both ends are returned exactly.
  if (t == 0 || t == 1) return t;
  return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
}

float InOutBack(float t) {
  // Both halves give 0.5 at t = 0.5, so the curve has no jump where they meet.
  return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                  : (std::pow(2 * t - 2, 2.0f) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // Beyond 1, InCirc would take the square root of a negative number.
  t = Clamp01(t);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return InSine(t);
    case Ease::OutSine: return Out(t, InSine);
    case Ease::InOutSine: return InOut(t, InSine);
    case Ease::InQuad: return InQuad(t);
    case Ease::OutQuad: return Out(t, InQuad);
    case Ease::InOutQuad: return InOut(t, InQuad);
    case Ease::InCubic: return InCubic(t);
    case Ease::OutCubic: return Out(t, InCubic);
    case Ease::InOutCubic: return InOut(t, InCubic);
    case Ease::InQuart: return InQuart(t);
    case Ease::OutQuart: return Out(t, InQuart);
    case Ease::InOutQuart: return InOut(t, InQuart);
    case Ease::InQuint: return InQuint(t);
    case Ease::OutQuint: return Out(t, InQuint);
    case Ease::InOutQuint: return InOut(t, InQuint);
    case Ease::InExpo: return InExpo(t);
    case Ease::OutExpo: return Out(t, InExpo);
    case Ease::InOutExpo: return InOut(t, InExpo);
    case Ease::InCirc: return InCirc(t);
    case Ease::OutCirc: return Out(t, InCirc);
    case Ease::InOutCirc: return InOut(t, InCirc);
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return Out(t, InElastic);
    case Ease::InOutElastic: return InOut(t, InElastic);
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return Out(t, InBack);
    case Ease::InOutBack: return InOutBack(t);
    case Ease::InBounce: return InBounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut(t, InBounce);
  }
  return t;
}

std::string_view EaseName(Ease ease) {
  // Indexed by the enum's value, so the order must match Ease; a curve added there needs its name
  // at the same place here.
  static constexpr std::string_view kNames[kEaseCount] = {
      "Linear",       "InSine",     "OutSine",   "InOutSine", "InQuad",     "OutQuad",   "InOutQuad",  "InCubic",
      "OutCubic",     "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",   "OutQuint",   "InOutQuint",
      "InExpo",       "OutExpo",    "InOutExpo", "InCirc",    "OutCirc",    "InOutCirc", "InElastic",  "OutElastic",
      "InOutElastic", "InBack",     "OutBack",   "InOutBack", "InBounce",   "OutBounce", "InOutBounce"};
  const auto i = static_cast<int>(ease);
  return i < kEaseCount ? kNames[i] : "Linear";
}

}  // namespace nibblewick::engine
