// Progress of the economy runs: redrawn in place on a terminal, one line per run into a file or a
// pipe, and a failed run always on a line of its own with the reason.
#include <gtest/gtest.h>

#include <sstream>

#include "app/economy/EconomyProgress.h"

namespace nibblewick::app::economy {
namespace {

std::string Report(bool inPlace) {
  std::ostringstream err;
  EconomyProgress progress(err, inPlace, 2);
  progress.RunEnded({GameType::Bug_game, 1}, {true, "{}"});
  progress.RunEnded({GameType::FliesGame, 3}, {false, "no level to play"});
  progress.Finish();
  return err.str();
}

TEST(EconomyProgressTest, OneLinePerRunIntoAFile) {
  EXPECT_EQ(Report(false),
            "economy: 1/2 runs done (Bug_game seed 1)\n"
            "economy: FliesGame seed 3 failed: no level to play\n");
}

TEST(EconomyProgressTest, RedrawnInPlaceOnATerminal) {
  EXPECT_EQ(Report(true),
            "economy: 0/2 runs done"
            "\reconomy: 1/2 runs done (Bug_game seed 1)\x1b[K"
            "\r\x1b[Keconomy: FliesGame seed 3 failed: no level to play\n");
}

}  // namespace
}  // namespace nibblewick::app::economy
