// RepeatRemoval.h: drops the later copies of byte-identical items from a list, keeping the order
// of the rest. The world pass uses it on its instances: creatures piled on one bite spot often
// stand in exactly the same pose, and a copy drawn on top of itself at the same depth changes no
// pixel (the depth test turns it away) while a software rasteriser still pays for all of it.
// The probe table is the caller's, so that a frame after the first allocates nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace nibblewick::platform {

namespace repeat_removal_detail {

// The item's bytes eight at a time (a byte at a time was a fifth of the world pass's own time
// with thousands of instances), then a final mix so that the low bits the table uses depend on
// all of them.
template <class T>
std::uint64_t HashBytes(const T& item) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&item);
  std::uint64_t hash = 0;
  const auto add = [&hash](std::uint64_t word) {
    hash = (((hash << 5) | (hash >> 59)) ^ word) * 0x9e3779b97f4a7c15ull;
  };
  std::size_t i = 0;
  for (; i + 8 <= sizeof(T); i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes + i, 8);
    add(word);
  }
  if (i < sizeof(T)) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes + i, sizeof(T) - i);
    add(word);
  }
  hash ^= hash >> 33;
  hash *= 0xff51afd7ed558ccdull;
  return hash ^ (hash >> 33);
}

}  // namespace repeat_removal_detail

// T must have no padding, or equal items could differ in their padding bytes and both stay; a
// 0 and a -0 count as different, which only keeps a copy that could have gone.
template <class T>
void RemoveRepeats(std::vector<T>& items, std::vector<std::int32_t>& table) {
  static_assert(std::is_trivially_copyable_v<T>);
  std::size_t size = 16;
  while (size < items.size() * 2) size *= 2;  // at most half full: short probe runs
  table.assign(size, -1);
  std::size_t kept = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    std::size_t slot = repeat_removal_detail::HashBytes(items[i]) & (size - 1);
    bool seen = false;
    for (; table[slot] >= 0; slot = (slot + 1) & (size - 1)) {
      // Equal bytes are the test wanted (see above): a copy drawn exactly over itself.
      // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
      if (std::memcmp(&items[static_cast<std::size_t>(table[slot])], &items[i], sizeof(T)) == 0) {
        seen = true;
        break;
      }
    }
    if (seen) continue;
    table[slot] = static_cast<std::int32_t>(kept);
    items[kept++] = items[i];
  }
  items.resize(kept);
}

}  // namespace nibblewick::platform
