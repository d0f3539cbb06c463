// CommandLine.cpp: flag definitions and validation.
#include "app/CommandLine.h"

#include "BuildInfo.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

namespace nibblewick::app {
namespace {

// CLI11's own range checks print the whole range of a double; these say what is wanted.
CLI::Validator PositiveWholeNumber() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        std::int64_t value = 0;
        if (!CLI::detail::lexical_cast(text, value) || value <= 0)
          return "must be a positive whole number, not " + text;
        // CLI11 takes an empty string as a pass and any other text as the error to show.
        return {};
      },
      "N");
}

constexpr int kLargestWindowSide = 8192;  // pixels

// "WIDTHxHEIGHT" with both sides from 1 to kLargestWindowSide pixels.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
  char x = 0;
  char rest = 0;
  // The fourth conversion is there to catch trailing text: "1080x2400" fills three and passes,
  // "1080x2400p" fills four and "1080" only one, so both fail.
  if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &rest) != 3 || x != 'x') return false;
  return width > 0 && height > 0 && width <= kLargestWindowSide && height <= kLargestWindowSide;
}

// "TOP,BOTTOM": two whole numbers of pixels from 0 to kLargestWindowSide.
bool ParseSafeArea(const std::string& text, int& top, int& bottom) {
  char comma = 0;
  char rest = 0;
  if (std::sscanf(text.c_str(), "%d%c%d%c", &top, &comma, &bottom, &rest) != 3 || comma != ',') return false;
  // sscanf skips blanks and takes signs; only digits are a pixel count here.
  if (text.find_first_not_of("0123456789,") != std::string::npos) return false;
  // The digit check has ruled out minus signs, so only the upper limit is left to test.
  return top <= kLargestWindowSide && bottom <= kLargestWindowSide;
}

CLI::Validator PositiveNumber() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        double value = 0;
        // Written as !(value > 0) so that NaN fails too; value <= 0 would let it through. HUGE_VAL
        // is infinity.
        if (!CLI::detail::lexical_cast(text, value) || !(value > 0) || value == HUGE_VAL) {
          return "must be a positive number, not " + text;
        }
        return {};
      },
      "S");
}

// SQLite cannot open a file whose full path is longer than this (bytes, with the log's suffix).
constexpr std::size_t kLongestStorePath = 512;
// SQLite names its write-ahead log by adding -wal to the database's name, so a folder that leaves
// room for this leaves room for the database as well.
constexpr std::string_view kStoreFileWithLog = "/prefs.sqlite3-wal";

// Why SQLite could never open the save inside dir; empty when it can.
std::string StorePathProblem(const std::string& dir) {
  std::error_code ec;
  // The absolute path is measured because a short relative name can still lie deep below the
  // working directory.
  const std::size_t length = std::filesystem::absolute(dir, ec).string().size() + kStoreFileWithLog.size();
  // The suffix takes 18 bytes: a folder path of 493 bytes gives 511 and passes, one of 494 gives
  // 512 and is refused.
  if (length < kLongestStorePath) return {};
  return fmt::format("is too long: the save inside it would need a path of {} bytes, at most {} work", length,
                     kLongestStorePath - 1);
}

// Empty text would silently mean the default (the real save); a path SQLite cannot open
// would never save.
CLI::Validator DataDirPath() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        return text.empty() ? "must name a folder, not the empty text" : StorePathProblem(text);
      },
      "DIR");
}

}  // namespace

// Without a line break find gives npos, and substr then returns the whole text.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// CLI11 reads "-1" into an unsigned value as its wrap-around and saturates on overflow.
CLI::Validator UnsignedWholeNumber() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        std::uint64_t value = 0;
        // from_chars accepts no sign or leading blank for an unsigned value, so "-1" is an error
        // instead of wrapping round. "12x" stops at the x, which the end test catches, and
        // 18446744073709551616 comes back as out of range.
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
          return "must be a whole number from 0 to 18446744073709551615, not " + text;
        }
        return {};
      },
      "N");
}

std::string HeadlessCommandHint(bool startedByMake, const std::string& executable) {
  if (startedByMake) return "make headless ARGS=--autoplay";
  return executable + " --headless --autoplay";
}

std::string HeadlessCommandHint() {
  const char* makeLevel = std::getenv("MAKELEVEL");
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  // If the link cannot be read, the hint falls back to the bare program name.
  if (ec) self = "nibblewick";
  return HeadlessCommandHint(makeLevel != nullptr && *makeLevel != '\0', self.string());
}

std::string DefaultDataDir() {
  // A variable that is set but empty counts as unset; otherwise the result would be "/nibblewick"
  // at the root of the file system.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    return std::string(xdg) + "/nibblewick";
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return std::string(home) + "/.local/share/nibblewick";
  }
  // With neither variable set the folder is relative, so it depends on the directory the game is
  // started from.
  return "nibblewick-data";
}

// Binds flags either straight to the options or to local variables, parses, then copies those
// locals over for the flags that were given. args must begin with the program's name, which CLI11
// skips. Help, version, a bad flag and an overlong data dir all come back as Action::Exit with a
// code and text; otherwise the action stays Run.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult result;
  Options& o = result.options;
  CLI::App cli{"Nibblewick: swarms of little eaters earn you coins.", "nibblewick"};
  cli.footer(
      "Commands:\n"
      "  nibblewick prefs dump|get|set|delete ...  Read or edit the saved game (nibblewick prefs --help)\n"
      "  nibblewick economy ...                    Play each mini-game headless and report its economy\n"
      "                                            (nibblewick economy --help)\n");
  cli.set_version_flag("--version", std::string("nibblewick ") + NIBBLEWICK_VERSION);

  // These are locals because their counterparts in Options are optional: an absent flag must stay
  // distinct from a value of 0.
  std::int64_t frames = 0;
  double seconds = 0;
  std::uint64_t seed = 0;
  // The default is held as text so that it goes through the same ParseLogLevel call as a level
  // given by the user.
  std::string logLevel(engine::LogLevelName(engine::ConsoleLogSink::kDefaultLevel));
  auto* headlessOpt =
      cli.add_flag("--headless", o.headless, "Run the game loop without window or audio at a fixed 1/60 s step");
  cli.add_flag("--autoplay", o.autoplay, "Let a bot play: it taps affordable upgrades and the next-level button");
  cli.add_flag("--dev", o.dev, "Developer keys in the window: C adds coins (not counted as earned), N skips one level");
  // Wider than the int in Options, so that a huge count is still read and can be capped after
  // parsing.
  std::int64_t levels = 0;
  auto* levelsOpt = cli.add_option("--levels", levels, "Stop after N completed levels")->check(PositiveWholeNumber());
  auto* framesOpt = cli.add_option("--frames", frames, "Stop after N frames")->check(PositiveWholeNumber());
  auto* secondsOpt = cli.add_option("--seconds", seconds, "Stop after S seconds of game time")->check(PositiveNumber());
  auto* seedOpt =
      cli.add_option("--seed", seed, "Seed every random draw, for reproducible runs")->check(UnsignedWholeNumber());
  cli.add_option("--data-dir", o.dataDir, "Where saves and logs live")->check(DataDirPath());
  cli.add_option("--assets", o.assetsDir, "Read the game data from DIR instead of the installed folder")
      ->type_name("DIR");
  cli.add_option("--settings", o.settingsPath, "Operator settings (JSON): remote config, analytics, test mode")
      ->type_name("FILE");
  // A screenshot needs the window: asked for in a headless run it could only fail silently.
  auto* screenshotOpt = cli.add_option("--screenshot", o.screenshotPath, "Write a PNG of one frame to FILE and exit")
                            ->type_name("FILE")
                            ->excludes(headlessOpt);
  // needs() makes this flag an error without --screenshot, where it would have no effect.
  cli.add_option("--screenshot-frame", o.screenshotFrame, "The frame --screenshot writes (default 120)")
      ->check(PositiveWholeNumber())
      ->needs(screenshotOpt);
  std::string windowSize;
  auto* windowSizeOpt =
      cli.add_option("--window-size", windowSize, "The window's size in pixels, e.g. 1080x2400")
          ->type_name("WxH")
          ->excludes(headlessOpt)
          ->check(CLI::Validator(
              [](std::string& text) -> std::string {
                // The sizes read here are thrown away; the check only accepts or refuses the text,
                // which is parsed again once all flags are in.
                int w = 0, h = 0;
                return ParseWindowSize(text, w, h) ? std::string() : "must be WIDTHxHEIGHT in pixels, not " + text;
              },
              "WxH"));
  std::string safeArea;
  auto* safeAreaOpt =
      cli.add_option("--safe-area", safeArea,
                     "Pixels the system covers at the top and bottom edges, e.g. 88,34; the HUD and the upgrade "
                     "tray move inside them")
          ->type_name("TOP,BOTTOM")
          ->check(CLI::Validator(
              [](std::string& text) -> std::string {
                int top = 0, bottom = 0;
                return ParseSafeArea(text, top, bottom)
                           ? std::string()
                           : "must be two whole numbers of pixels, TOP,BOTTOM, not " + text;
              },
              "TOP,BOTTOM"));
  cli.add_option("--log-level", logLevel,
                 "What the terminal shows: debug, info, warning (default) or error; the log file in the data "
                 "dir keeps info and above")
      ->check(CLI::IsMember({"debug", "info", "warning", "error"}));

  // argv only borrows the characters of args, so args must stay unchanged until parsing is over.
  std::vector<const char*> argv;
  argv.reserve(args.size());
  for (const auto& a : args) argv.push_back(a.c_str());
  try {
    cli.parse(static_cast<int>(argv.size()), argv.data());
  } catch (const CLI::Success& e) {  // --help and --version
    result.action = ParseResult::Action::Exit;
    result.exitCode = 0;
    result.output = e.get_name() == "CallForVersion" ? cli.version() + "\n" : cli.help();
    return result;
  } catch (const CLI::ParseError& e) {
    result.action = ParseResult::Action::Exit;
    result.exitCode = 2;
    result.error = fmt::format("nibblewick: {}", FirstLine(e.what()));
    return result;
  }

  // An option handle tests true only if its flag was on the command line.
  if (*framesOpt) o.frames = frames;
  // Capped to fit an int: 5000000000 becomes 2147483647 instead of being cut to some other number.
  if (*levelsOpt) o.levels = static_cast<int>(std::min<std::int64_t>(levels, INT32_MAX));
  if (*secondsOpt) o.seconds = seconds;
  if (*seedOpt) o.seed = seed;
  // The result can be ignored, here and for the safe area, because the flag's check has already
  // accepted the same text.
  if (*windowSizeOpt) ParseWindowSize(windowSize, o.windowWidth, o.windowHeight);
  if (*safeAreaOpt) ParseSafeArea(safeArea, o.safeAreaTop, o.safeAreaBottom);
  engine::ParseLogLevel(logLevel, o.logLevel);
  if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
  // The flag's own check sees only a folder given with --data-dir; this one also covers the
  // default built from XDG_DATA_HOME or HOME. It must come after the default is filled in.
  if (std::string problem = StorePathProblem(o.dataDir); !problem.empty()) {
    result.action = ParseResult::Action::Exit;
    result.exitCode = 2;
    result.error = fmt::format("nibblewick: the data dir {} {}; choose another with --data-dir", o.dataDir, problem);
  }
  return result;
}

}  // namespace nibblewick::app
