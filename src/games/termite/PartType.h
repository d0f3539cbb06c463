// PartType.h: kinds of edible pieces.
#pragma once

#include <cstdint>

namespace nibblewick {

enum class PartType : std::int32_t { Wood_Target_By_Termite = 1 };

}  // namespace nibblewick
