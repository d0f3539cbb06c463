// WebQuery.h: what the page's address asks of the game (the part after "?"), read as outside
// input: every known key checked, a clear message for a bad value, unknown keys (a link shared
// through an app that adds its own) logged and left alone.
//   seed=N                a whole number: every random draw seeded, as --seed
//   autoplay=1            the bot plays, as --autoplay
//   bench=FRAMES          the frame-time benchmark instead of the game, FRAMES measured (1-100000)
//   game=NAME             with bench: termite, bug, mosquito or flies (default termite)
//   creatures=N           with bench: the swarm's size, 1-5000 (default 100)
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameType.h"

namespace nibblewick::app {

struct WebQuery {
  std::optional<std::uint64_t> seed;
  bool autoplay = false;
  std::optional<int> benchFrames;  // set: run the benchmark
  GameType benchGame = GameType::Termite_game;
  int benchCreatures = 100;
  std::vector<std::string> ignoredKeys;  // in the order they came
};

struct WebQueryResult {
  std::optional<WebQuery> query;  // empty when error says what is wrong
  std::string error;              // one sentence for the page
};

// query: the address's search part, with or without its leading "?", still percent-encoded.
WebQueryResult ParseWebQuery(std::string_view query);

}  // namespace nibblewick::app
