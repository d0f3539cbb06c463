// TermiteState.h: the states of a termite.
#pragma once

#include <cstdint>
#include <string_view>

namespace nibblewick {

enum class TermiteState : std::uint8_t {
  Idle_No_Target = 0,
  Moving_Towards_Target = 1,
  Eating_Target = 2,
  Ready_For_Next = 3,
  No_target_Left = 4,
  Moving_Towards_Idle_Point = 5,
  Idle = 6,
};

std::string_view TermiteStateName(TermiteState state);

}  // namespace nibblewick
