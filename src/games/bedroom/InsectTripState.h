// InsectTripState.h: where a biting insect (a mosquito, a bug) is in its trips to the person and
// back; both games' insects go through the same states.
#pragma once

#include <cstdint>

namespace nibblewick {

enum class InsectTripState : std::int32_t {
  idle_no_target = 0,  // never entered
  moving_towords_target = 1,
  movint_towords_rest = 2,
  biting = 3,
};

}  // namespace nibblewick
