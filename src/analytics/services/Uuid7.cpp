// Uuid7.cpp
#include "analytics/services/Uuid7.h"

#include <random>

#include <fmt/format.h>

namespace nibblewick::analytics {

// Lays out 6 bytes of time and 10 random bytes, then overwrites the version and variant bits and
// prints the result in 8-4-4-4-12 form.
std::string NewUuid7(std::int64_t unixMs) {
  thread_local std::mt19937_64 bits{std::random_device{}() ^
                                    (static_cast<std::uint64_t>(std::random_device{}()) << 32)};
  const std::uint64_t random = bits();
  const std::uint64_t moreRandom = bits();
  std::uint8_t b[16];
  const auto ms = static_cast<std::uint64_t>(unixMs);
  // Highest byte first (shifts 40 down to 0), so ids sort by time as text.
  for (int i = 0; i < 6; ++i) b[i] = static_cast<std::uint8_t>(ms >> (40 - 8 * i));
  // Bytes 6 to 10 use shifts 48, 56, 0, 8, 16 of one draw, bytes 11 to 15 shifts 24 to 56 of the
  // other, so no random byte is used twice.
  for (int i = 6; i < 16; ++i) b[i] = static_cast<std::uint8_t>((i < 11 ? random : moreRandom) >> (8 * (i % 8)));
  b[6] = static_cast<std::uint8_t>((b[6] & 0x0F) | 0x70);  // version 7
  b[8] = static_cast<std::uint8_t>((b[8] & 0x3F) | 0x80);  // RFC 4122 variant
  std::string text;
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += fmt::format("{:02x}", b[i]);
  }
  return text;
}

}  // namespace nibblewick::analytics
