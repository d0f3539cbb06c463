// WebQuery.cpp: splitting, decoding and checking the page address's query.
#include "app/web/WebQuery.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <utility>

#include <fmt/format.h>

namespace nibblewick::app {
namespace {

// Turns the address's query into a checked WebQuery or one sentence saying what is wrong.
// ParseWebQuery cuts the text at each "&" and each pair at its first "=", decodes both halves and
// hands them to Apply, which checks the value and stores it. The first bad pair ends the parse, so
// a result holds either a query or an error. The rule that ties keys together waits until all
// pairs are read.
constexpr int kMostBenchFrames = 100000;
constexpr int kMostCreatures = 5000;

constexpr std::array<std::pair<std::string_view, GameType>, 4> kGameNames = {{
    {"termite", GameType::Termite_game},
    {"bug", GameType::Bug_game},
    {"mosquito", GameType::Mosquito_game},
    {"flies", GameType::FliesGame},
}};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Percent-decoding with "+" as a space; empty for a broken escape.
std::optional<std::string> Decode(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out.push_back(' ');
    } else if (text[i] != '%') {
      out.push_back(text[i]);
    } else {
      // Both digits must lie inside the text before either is read, so a "%4" at the end is
      // refused. low is worked out only from a valid high, which is why testing low covers both.
      // "%41" gives 4 * 16 + 1 = 65, the letter A.
      const int high = i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
      const int low = high >= 0 ? HexDigit(text[i + 2]) : -1;
      if (low < 0) return std::nullopt;
      out.push_back(static_cast<char>(high * 16 + low));
      i += 2;
    }
  }
  return out;
}

template <class T>
std::optional<T> WholeNumber(std::string_view text, T least, T most) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so end must reach the end of the text:
  // "12x" is refused, and so are an empty text, a leading space and a number too big for T.
  if (ec != std::errc() || end != text.data() + text.size() || value < least || value > most) return std::nullopt;
  return value;
}

// Applies one key; the error sentence when its value is bad.
std::optional<std::string> Apply(WebQuery& query, const std::string& key, const std::string& value) {
  if (key == "seed") {
    query.seed = WholeNumber<std::uint64_t>(value, 0, UINT64_MAX);
    if (!query.seed) return fmt::format("seed must be a whole number from 0 to {}, not \"{}\".", UINT64_MAX, value);
  } else if (key == "autoplay") {
    if (value != "0" && value != "1") return fmt::format("autoplay must be 0 or 1, not \"{}\".", value);
    query.autoplay = value == "1";
  } else if (key == "bench") {
    query.benchFrames = WholeNumber(value, 1, kMostBenchFrames);
    if (!query.benchFrames)
      return fmt::format("bench must be the number of frames to measure, 1 to {}, not \"{}\".", kMostBenchFrames,
                         value);
  } else if (key == "game") {
    const auto* found =
        std::find_if(kGameNames.begin(), kGameNames.end(), [&](const auto& n) { return n.first == value; });
    if (found == kGameNames.end())
      return fmt::format("game must be termite, bug, mosquito or flies, not \"{}\".", value);
    query.benchGame = found->second;
  } else if (key == "creatures") {
    const auto creatures = WholeNumber(value, 1, kMostCreatures);
    if (!creatures)
      return fmt::format("creatures must be a whole number from 1 to {}, not \"{}\".", kMostCreatures, value);
    query.benchCreatures = *creatures;
  } else {
    query.ignoredKeys.push_back(key);
  }
  return std::nullopt;
}

}  // namespace

WebQueryResult ParseWebQuery(std::string_view text) {
  if (!text.empty() && text.front() == '?') text.remove_prefix(1);
  WebQuery query;
  bool benchOnlyKey = false;
  while (!text.empty()) {
    const std::size_t amp = text.find('&');
    const std::string_view pair = text.substr(0, amp);
    text = amp == std::string_view::npos ? std::string_view() : text.substr(amp + 1);
    if (pair.empty()) continue;
    const std::size_t equals = pair.find('=');
    // The cuts come before the decoding, so an escaped "%26" or "%3D" stays part of its key or
    // value. A pair without "=" gets an empty value, which makes a bare "seed" an error.
    const auto key = Decode(pair.substr(0, equals));
    const auto value = Decode(equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1));
    if (!key || !value) return {std::nullopt, fmt::format("The address has a broken %-escape in \"{}\".", pair)};
    // A known key given twice keeps its last value: "seed=1&seed=2" gives 2.
    if (auto error = Apply(query, *key, *value)) return {std::nullopt, "The address is not understood: " + *error};
    benchOnlyKey = benchOnlyKey || *key == "game" || *key == "creatures";
  }
  // Tested after the loop so that the order of the keys does not matter: "game=bug&bench=60"
  // passes, "game=bug" alone does not.
  if (benchOnlyKey && !query.benchFrames)
    return {std::nullopt, "The address is not understood: game and creatures go with bench=FRAMES."};
  return {std::move(query), {}};
}

}  // namespace nibblewick::app
