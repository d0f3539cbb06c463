// Random.h: the one seeded random service; every random draw of the game goes through it, so a
// run with the same seed draws the same numbers on every machine (the generator and the
// mappings to ranges are our own, not the standard library's implementation-defined ones).
#pragma once

#include <cstdint>

#include "engine/numbers/Math.h"

namespace nibblewick::engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0x6E69626Cu) { Seed(seed); }
  void Seed(std::uint64_t seed);

  // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive]; either order of the ends is accepted.
  float Range(float minInclusive, float maxInclusive);
  // Float in [0, 1], both ends included.
  float Value();
  // A point uniformly distributed inside the unit circle.
  Vector2 InsideUnitCircle();

 private:
  std::uint64_t Next();
  std::uint64_t state_[4]{};
};

}  // namespace nibblewick::engine
