// Utf8.h: decoding the UTF-8 of UI texts into code points. Bytes that do not form a character
// (a broken or overlong sequence, a surrogate, past U+10FFFF) each become U+FFFD, so a damaged
// text still shows where it went wrong instead of vanishing.
#pragma once

#include <string>
#include <string_view>

namespace nibblewick::platform {

constexpr char32_t kReplacementCharacter = 0xFFFD;

std::u32string DecodeUtf8(std::string_view text);

}  // namespace nibblewick::platform
