// BoundedJson.h: the one JSON parse for text from outside the program (remote answers, the
// remote-config cache, the settings file, saved records, the analytics outbox). Nesting is
// bounded while parsing: the library's dump, copy and comparison recurse once per level, so a
// small document nested a hundred thousand deep would overflow the stack later, far from here.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/diagnostics/Errors.h"

namespace nibblewick {

// Arrays and objects nested deeper than this are refused; the game's own documents need 6.
inline constexpr int kDeepestJsonNesting = 64;

// JSON text that nests arrays and objects deeper than kDeepestJsonNesting.
class JsonNestingError : public engine::FormatError {
 public:
  using FormatError::FormatError;
};

// Throws engine::FormatError with the parser's message when the text is not JSON, and
// JsonNestingError when it nests too deep.
nlohmann::json ParseBoundedJson(std::string_view text);
nlohmann::ordered_json ParseBoundedOrderedJson(std::string_view text);

}  // namespace nibblewick
