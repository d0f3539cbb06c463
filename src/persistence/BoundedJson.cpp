// BoundedJson.cpp: the depth check runs in the parser's callback, which sees every array and
// object as it opens, so a refused document is never built past the limit.
#include "persistence/BoundedJson.h"

#include <fmt/format.h>

namespace nibblewick {
namespace {

template <class Json>
Json Parse(std::string_view text) {
  const auto bounded = [](int depth, nlohmann::json::parse_event_t event, Json&) {
    const bool opens =
        event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start;
    // depth counts the levels around the one that opens: 0 for the outermost.
    if (opens && depth >= kDeepestJsonNesting) {
      throw JsonNestingError(
          fmt::format("the text nests arrays and objects deeper than {} levels", kDeepestJsonNesting));
    }
    return true;
  };
  try {
    return Json::parse(text, bounded);
  } catch (const nlohmann::json::exception& e) {  // a syntax error, or a number out of range (1e999)
    throw engine::FormatError(e.what());
  }
}

}  // namespace

nlohmann::json ParseBoundedJson(std::string_view text) { return Parse<nlohmann::json>(text); }

nlohmann::ordered_json ParseBoundedOrderedJson(std::string_view text) { return Parse<nlohmann::ordered_json>(text); }

}  // namespace nibblewick
