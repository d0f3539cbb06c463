// Easing.h: the standard easing curves. Every curve maps 0 to 0 and 1 to 1; the Back, Elastic
// curves overshoot in between.
#pragma once

#include <cstdint>
#include <string_view>

namespace nibblewick::engine {

enum class Ease : std::uint8_t {
  Linear = 0,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// The eased progress for t in [0, 1]; t outside is clamped.
float Evaluate(Ease ease, float t);
std::string_view EaseName(Ease ease);

}  // namespace nibblewick::engine
