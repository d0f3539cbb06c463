// CircularArray.h: a cursor that steps forwards and backwards round a fixed sequence, wrapping
// at both ends. Holds its own copy of the elements.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/diagnostics/Errors.h"

namespace nibblewick {

template <class T>
class CircularArray {
 public:
  explicit CircularArray(std::vector<T> elements)
      : array(std::move(elements)), count(static_cast<std::int32_t>(array.size())) {}

  // The first call answers the first element. Raises engine::DivideByZeroError when empty.
  const T& Next() {
    if (count == 0) throw engine::DivideByZeroError("a circular array without elements cannot step");
    index = (index + 1) % count;
    return array[static_cast<std::size_t>(index)];
  }

  // From the first element, and on the first call, wraps to the last. Raises
  // engine::KeyNotFoundError (index out of range) when empty.
  const T& Previous() {
    if (count == 0) throw engine::KeyNotFoundError("a circular array without elements cannot step");
    index = index - 1 < 0 ? count - 1 : index - 1;
    return array[static_cast<std::size_t>(index)];
  }

 private:
  std::vector<T> array;
  std::int32_t index = -1;  // current position; -1 before the first step
  std::int32_t count;       // number of elements
};

}  // namespace nibblewick
