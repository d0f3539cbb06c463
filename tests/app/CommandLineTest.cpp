// Flags of the executable: accepted values, and one clear error with exit code 2 otherwise.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "BuildInfo.h"
#include "app/CommandLine.h"

namespace nibblewick::app {
namespace {

// Runs the command line parser in-process and inspects the ParseResult it returns. Each case lists
// only the words a player would type; the helper takes them by value, puts the program name in
// slot 0 and calls ParseCommandLine, so a shared case list stays unchanged. Accepted input is
// checked through action and then options, refused input through exitCode and error, and help or
// version through exitCode and output. The cases are independent except for the environment: one
// test changes XDG_DATA_HOME for the whole process and has to put it back.
ParseResult Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "nibblewick");
  return ParseCommandLine(args);
}

TEST(CommandLine, AcceptsEveryFlag) {
  ParseResult r = Parse({"--headless", "--frames", "600", "--seconds", "2.5", "--seed", "1", "--data-dir", "/tmp/x",
                         "--log-level", "error", "--autoplay", "--levels", "3", "--dev"});
  // The options mean something only after a Run result, so a refusal stops the test here and
  // prints the parser's own message.
  ASSERT_EQ(r.action, ParseResult::Action::Run) << r.error;
  EXPECT_TRUE(r.options.headless);
  EXPECT_TRUE(r.options.autoplay);
  EXPECT_EQ(r.options.levels, 3);
  EXPECT_TRUE(r.options.dev);
  EXPECT_EQ(r.options.frames, 600);
  // Exact comparison works because 2.5 has an exact binary representation; a value such as 0.1
  // would depend on matching types and rounding.
  EXPECT_EQ(r.options.seconds, 2.5);
  EXPECT_EQ(r.options.seed, 1u);
  EXPECT_EQ(r.options.dataDir, "/tmp/x");
  EXPECT_EQ(r.options.logLevel, engine::LogLevel::Error);
}

TEST(CommandLine, DefaultsLeaveLimitsOpenAndPickADataDir) {
  ParseResult r = Parse({});
  ASSERT_EQ(r.action, ParseResult::Action::Run);
  EXPECT_FALSE(r.options.headless);
  EXPECT_FALSE(r.options.frames.has_value());
  // An absent seed must stay distinct from 0, which is itself an accepted seed.
  EXPECT_FALSE(r.options.seed.has_value());
  // Only part of the path is checked, since the rest depends on the environment, including
  // XDG_DATA_HOME.
  EXPECT_NE(r.options.dataDir.find("nibblewick"), std::string::npos);
  EXPECT_EQ(r.options.logLevel, engine::LogLevel::Warning) << "the terminal shows warnings and worse";
}

TEST(CommandLine, TheHeadlessHintWorksWhereThePlayerIs) {
  // Both calls pass the same path, so the first argument alone decides between the make command
  // and the executable's path.
  EXPECT_EQ(HeadlessCommandHint(true, "/src/build/release/src/app/nibblewick"), "make headless ARGS=--autoplay");
  EXPECT_EQ(HeadlessCommandHint(false, "/src/build/release/src/app/nibblewick"),
            "/src/build/release/src/app/nibblewick --headless --autoplay");
}

TEST(CommandLine, BadInputGivesOneErrorLineAndExitCode2) {
  // Some rows sit just past a limit: 18446744073709551616 is 2^64, one more than a 64-bit seed
  // holds. The nan row matters because NaN compares false with everything, so a plain "<= 0" check
  // would let it through.
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"},
      {"--frames", "x"},
      {"--frames", "-3"},
      {"--frames", "2.5"},
      {"--frames"},
      {"--seconds", "0"},
      {"--seconds", "nan"},
      {"--seed", "abc"},
      {"--log-level", "loud"},
      {"stray"},
      {"--screenshot", "a.png", "--headless"},  // a headless run has no frame to picture
      {"--screenshot-frame", "5"},              // without --screenshot
      {"--screenshot", "a.png", "--screenshot-frame", "0"},
      {"--screenshot"},
      {"--seed", "-1"},
      {"--seed", "18446744073709551616"},
      {"--seed", "+5"},
      {"--data-dir", ""},
      {"--data-dir", "/tmp/" + std::string(600, 'd')},
      {"--window-size", "1080"},
      {"--window-size", "1080x"},
      {"--window-size", "0x100"},
      {"--window-size", "100x-5"},
      {"--window-size", "9000x100"},
      {"--window-size", "10x10x"},
      {"--window-size", "540x960", "--headless"},
      {"--safe-area", "88"},
      {"--safe-area", "88,"},
      {"--safe-area", "-1,0"},
      {"--safe-area", "1,+2"},
      {"--safe-area", "1.5,2"},
      {"--safe-area", "a,b"},
      {"--safe-area", "1,2,3"},
      {"--safe-area", "9000,0"},
      {"--safe-area", " 1,2"},
  };
  for (const auto& args : cases) {
    // Each row needs at least one word, because front() on an empty vector is undefined. Only the
    // first two words are shown, so the two "--screenshot a.png" rows share a trace.
    SCOPED_TRACE(args.front() + (args.size() > 1 ? " " + args[1] : ""));
    ParseResult r = Parse(args);
    EXPECT_EQ(r.action, ParseResult::Action::Exit);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(r.error.find('\n'), std::string::npos);
  }
}

TEST(CommandLine, ADefaultDataDirTooLongForTheStoreIsRefused) {
  const char* before = std::getenv("XDG_DATA_HOME");
  // Copied before setenv, which may invalidate the pointer from getenv. Afterwards the pointer
  // serves only as a null check, telling an unset variable from an empty one.
  const std::string saved = before != nullptr ? before : "";
  setenv("XDG_DATA_HOME", ("/tmp/" + std::string(600, 'x')).c_str(), 1);
  ParseResult r = Parse({"--headless"});
  // Restored ahead of the checks, so later tests in this process see the original environment
  // whatever the outcome.
  if (before != nullptr) {
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
  EXPECT_EQ(r.action, ParseResult::Action::Exit);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.error.find("too long"), std::string::npos) << r.error;
}

TEST(CommandLine, SeedsSpanTheWholeUnsignedRange) {
  EXPECT_EQ(Parse({"--seed", "0"}).options.seed, 0u);
  // This is 2^64 - 1, which a parser going through a signed 64-bit integer could not hold.
  EXPECT_EQ(Parse({"--seed", "18446744073709551615"}).options.seed, 18446744073709551615u);
}

TEST(CommandLine, ScreenshotTakesAFileAndAFrameThatDefaultsTo120) {
  ParseResult chosen = Parse({"--screenshot", "/tmp/shot.png", "--screenshot-frame", "7"});
  ASSERT_EQ(chosen.action, ParseResult::Action::Run) << chosen.error;
  EXPECT_EQ(chosen.options.screenshotPath, "/tmp/shot.png");
  EXPECT_EQ(chosen.options.screenshotFrame, 7);
  ParseResult byDefault = Parse({"--screenshot", "shot.png"});
  ASSERT_EQ(byDefault.action, ParseResult::Action::Run) << byDefault.error;
  EXPECT_EQ(byDefault.options.screenshotFrame, 120);
  EXPECT_TRUE(Parse({}).options.screenshotPath.empty());
}

TEST(CommandLine, SafeAreaIsTopAndBottomInPixels) {
  ParseResult notch = Parse({"--safe-area", "88,34"});
  ASSERT_EQ(notch.action, ParseResult::Action::Run) << notch.error;
  EXPECT_EQ(notch.options.safeAreaTop, 88);
  EXPECT_EQ(notch.options.safeAreaBottom, 34);
  EXPECT_EQ(Parse({"--safe-area", "0,0"}).options.safeAreaTop, 0);
  EXPECT_EQ(Parse({}).options.safeAreaBottom, 0) << "none by default";
}

TEST(CommandLine, WindowSizeIsWidthByHeightInPixels) {
  ParseResult tall = Parse({"--window-size", "1080x2400"});
  ASSERT_EQ(tall.action, ParseResult::Action::Run) << tall.error;
  EXPECT_EQ(tall.options.windowWidth, 1080);
  EXPECT_EQ(tall.options.windowHeight, 2400);
  // Zero is free to mean this because an explicit zero width, as in "0x100", is refused.
  EXPECT_EQ(Parse({}).options.windowWidth, 0) << "fit to the desktop";
}

TEST(CommandLine, HelpAndVersionExitWith0) {
  ParseResult help = Parse({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  for (const char* listed : {"--headless", "nibblewick prefs", "nibblewick economy"}) {
    EXPECT_NE(help.output.find(listed), std::string::npos) << listed;
  }
  ParseResult version = Parse({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.output, std::string("nibblewick ") + NIBBLEWICK_VERSION + "\n");
}

}  // namespace
}  // namespace nibblewick::app
