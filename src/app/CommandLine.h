// CommandLine.h: the executable's flags, parsed with CLI11 into one plain options record.
// Parsing never exits the process itself; main() decides the exit code.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/diagnostics/Log.h"

namespace CLI {
class Validator;
}

namespace nibblewick::app {

struct Options {
  bool headless = false;                    // fixed 1/60 s step, no window, no audio
  bool autoplay = false;                    // a bot plays through the real screens
  bool dev = false;                         // developer keys in the window (C: coins, N: next game)
  std::optional<int> levels;                // stop after this many completed levels
  std::optional<std::int64_t> frames;       // stop after this many frames
  std::optional<double> seconds;            // stop after this much game time, in seconds
  std::optional<std::uint64_t> seed;        // seeds every random draw
  std::string dataDir;                      // saves and logs; resolved default when not given
  std::string settingsPath;                 // operator settings (JSON); empty: none
  std::string assetsDir;                    // the game data's folder; empty: found beside the executable
  std::string screenshotPath;               // window mode: a PNG of one frame goes here, then the game exits
  std::int64_t screenshotFrame = 120;       // the frame --screenshot writes, counting from 1
  int windowWidth = 0, windowHeight = 0;    // window mode: the window's size; 0 fits it to the desktop
  int safeAreaTop = 0, safeAreaBottom = 0;  // pixels the system covers at those edges (a notch, a home bar)
  engine::LogLevel logLevel = engine::ConsoleLogSink::kDefaultLevel;  // of the terminal; the file keeps info
};

// What main() should do after parsing.
struct ParseResult {
  enum class Action { Run, Exit } action = Action::Run;
  int exitCode = 0;    // for Action::Exit: 0 after --help/--version, 2 after a bad flag
  std::string output;  // text for standard output (help, version)
  std::string error;   // one line for standard error
  Options options;
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);

// A seed's check, shared with the subcommands: a whole number from 0 to 2^64 - 1.
CLI::Validator UnsignedWholeNumber();

// The first line of a parser's message, which can span lines; the contract is one error line.
std::string FirstLine(const std::string& text);

// The command that plays without a window from where the person is: the make target when the
// game was started by make (it exports MAKELEVEL), else the executable's own path (it need not be
// on PATH).
std::string HeadlessCommandHint(bool startedByMake, const std::string& executable);
// The same for this process.
std::string HeadlessCommandHint();

// $XDG_DATA_HOME/nibblewick, else ~/.local/share/nibblewick, else ./nibblewick-data.
std::string DefaultDataDir();

}  // namespace nibblewick::app
