// GameType.h: the four mini-games. Member names double as key prefixes of saved data.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace nibblewick {

enum class GameType : std::int32_t { Termite_game = 0, Bug_game = 1, Mosquito_game = 2, FliesGame = 3 };

inline constexpr GameType kAllGameTypes[] = {GameType::Termite_game, GameType::Bug_game, GameType::Mosquito_game,
                                             GameType::FliesGame};

// "Termite_game", "Bug_game", "Mosquito_game" or "FliesGame".
std::string_view GameTypeName(GameType type);
// The member with that name; empty for any other text.
std::optional<GameType> ParseGameType(std::string_view name);

}  // namespace nibblewick
