// StillSignature.h: everything the still layer's picture depends on (the still shapes' instance
// records, the camera, the band, the screen), kept as its bytes and compared whole: a hash could
// let a changed room pass for the one the layer shows. A frame after the first allocates nothing.
#pragma once

#include <cstddef>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

namespace nibblewick::platform {

class StillSignature {
 public:
  void Clear() { bytes_.clear(); }

  // T must have no padding bytes, or equal values could sign differently (that only costs a
  // redraw); a 0 and a -0 sign differently for the same reason.
  template <class T>
  void Add(const T& value) {
    Add(std::span<const T>(&value, 1));
  }
  template <class T>
  void Add(std::span<const T> values) {
    static_assert(std::is_trivially_copyable_v<T>);
    const auto bytes = std::as_bytes(values);
    const std::size_t at = bytes_.size();
    bytes_.resize(at + bytes.size());
    if (!bytes.empty()) std::memcpy(bytes_.data() + at, bytes.data(), bytes.size());
  }

  bool operator==(const StillSignature& other) const = default;

 private:
  std::vector<std::byte> bytes_;
};

}  // namespace nibblewick::platform
