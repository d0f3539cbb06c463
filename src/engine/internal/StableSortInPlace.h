// StableSortInPlace.h: a stable sort that needs no buffer, for the short per-frame lists (due
// invocations, canvases) where std::stable_sort would allocate one every frame.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace nibblewick::engine {

// Insertion sort: quadratic, so for lists of a few dozen at most.
template <class T, class Less>
void StableSortInPlace(std::vector<T>& items, Less less) {
  for (std::size_t i = 1; i < items.size(); ++i) {
    for (std::size_t j = i; j > 0 && less(items[j], items[j - 1]); --j) std::swap(items[j - 1], items[j]);
  }
}

}  // namespace nibblewick::engine
