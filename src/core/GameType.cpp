// GameType.cpp: the mini-games' names as text and back.
#include "core/GameType.h"

namespace nibblewick {

// Converts mini-games to text and back; the parser scans kAllGameTypes through GameTypeName, so
// both directions share one spelling and matching is case-sensitive.
std::string_view GameTypeName(GameType type) {
  switch (type) {
    case GameType::Termite_game: return "Termite_game";
    case GameType::Bug_game: return "Bug_game";
    case GameType::Mosquito_game: return "Mosquito_game";
    case GameType::FliesGame: return "FliesGame";
  }
  // Reached only by a value outside the enum.
  return "Termite_game";
}

std::optional<GameType> ParseGameType(std::string_view name) {
  for (GameType t : kAllGameTypes) {
    if (GameTypeName(t) == name) return t;
  }
  return std::nullopt;
}

}  // namespace nibblewick
