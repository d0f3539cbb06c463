// The real executable in window mode: it draws each mini-game into a GL window (SDL's offscreen
// driver or Xvfb, whichever this machine has) and writes a screenshot of it; without a display
// it says so in one line and exits with code 2.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <stb/stb_image.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../TempDir.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <glob.h>
#include <sanitizer/asan_interface.h>
#endif

namespace nibblewick::platform {
namespace {

namespace fs = std::filesystem;

std::string Quote(const std::string& text) { return "'" + text + "'"; }

#if defined(__SANITIZE_ADDRESS__)
std::vector<std::string> Glob(const char* pattern) {
  glob_t found{};
  std::vector<std::string> paths;
  if (glob(pattern, 0, nullptr, &found) == 0) paths.assign(found.gl_pathv, found.gl_pathv + found.gl_pathc);
  globfree(&found);
  return paths;
}
#endif

// Under AddressSanitizer the GL driver and the desktop-bus library SDL loads leak a little and
// are unloaded before the leak check, which then cannot tell whose leak it was. Loaded up front
// they stay, and the suppression file names them (and nothing of ours).
std::string SanitizerEnvironment() {
#if defined(__SANITIZE_ADDRESS__)
  Dl_info asan{};
  std::string preload;
  if (dladdr(reinterpret_cast<void*>(&__asan_address_is_poisoned), &asan) != 0) preload = asan.dli_fname;
  for (const char* pattern : {"/usr/lib/*/dri/swrast_dri.so", "/usr/lib/*/libdbus-1.so.3"}) {
    for (const std::string& path : Glob(pattern)) preload += " " + path;
  }
  return "LD_PRELOAD=" + Quote(preload) +
         " LSAN_OPTIONS=" + Quote("print_suppressions=0:suppressions=" NIBBLEWICK_LSAN_SUPPRESSIONS) + " ";
#else
  return {};
#endif
}

struct GameRun {
  int exitCode = -1;
  std::vector<std::string> errorLines;
  std::string error;  // all of standard error
};

// launcher runs "env ..." with the game's environment and arguments appended.
GameRun RunGame(const std::string& launcher, const std::string& arguments, const fs::path& errFile) {
  const std::string command = launcher + " SDL_AUDIODRIVER=dummy " + SanitizerEnvironment() +
                              Quote(NIBBLEWICK_EXECUTABLE) + " " + arguments + " </dev/null >/dev/null 2>" +
                              Quote(errFile.string());
  const int status = std::system(command.c_str());
  GameRun run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(errFile);
  for (std::string line; std::getline(in, line);) {
    run.errorLines.push_back(line);
    run.error += line + "\n";
  }
  return run;
}

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;

  int Count(const std::function<bool(int r, int g, int b)>& match) const {
    int n = 0;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) n += match(rgba[i], rgba[i + 1], rgba[i + 2]) ? 1 : 0;
    return n;
  }
  std::size_t DistinctColours() const {
    std::set<std::uint32_t> seen;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
      seen.insert(static_cast<std::uint32_t>(rgba[i] << 16 | rgba[i + 1] << 8 | rgba[i + 2]));
    }
    return seen.size();
  }
};

Picture Load(const fs::path& path) {
  Picture picture;
  int channels = 0;
  stbi_uc* pixels = stbi_load(path.string().c_str(), &picture.width, &picture.height, &channels, 4);
  if (pixels != nullptr) {
    picture.rgba.assign(pixels, pixels + static_cast<std::ptrdiff_t>(picture.width) * picture.height * 4);
  }
  stbi_image_free(pixels);
  return picture;
}

// What the game's colours look like once drawn and lit.
bool IsGold(int r, int g, int b) { return r >= 225 && g >= 165 && g <= 220 && b <= 100; }
bool IsCream(int r, int g, int b) { return r >= 235 && g >= 225 && b >= 205 && b <= 240; }
bool IsWood(int r, int g, int b) { return r > g && g > b && r - b > 60 && r < 200; }
bool IsHireGreen(int r, int g, int b) { return r <= 50 && g >= 110 && g <= 145 && b >= 35 && b <= 70; }

struct Display {
  const char* name;
  std::string launcher;
};

bool IsPink(int r, int g, int b) { return r >= 200 && g >= 120 && g <= 180 && b >= 150 && b <= 205; }
bool IsShirt(int r, int g, int b) { return r >= 215 && g >= 115 && g <= 165 && b >= 45 && b <= 105; }

// One mini-game as a fresh player meets it: the saved level index that starts it, and the
// colour of its scene's main object.
struct Game {
  const char* name;
  int levelIndex;
  const char* sceneName;
  bool (*isScene)(int, int, int);
};

TEST(WindowExecutable, ScreenshotOfEachGameShowsItsSceneTheScreensAndTheUpgradeButton) {
  const std::vector<Display> displays = {
      {"offscreen", "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen"},
      {"Xvfb", "xvfb-run -a -s '-screen 0 1280x1024x24' env -u SDL_VIDEODRIVER"},
  };
  // Indexes in the configured order of the games.
  const std::vector<Game> games = {{"termite", 0, "the chair", IsWood},
                                   {"bug", 1, "the person's shirt", IsShirt},
                                   {"mosquito", 2, "the person's shirt", IsShirt},
                                   {"flies", 3, "the cake", IsPink}};
  std::string unavailable;
  int drawn = 0;
  for (const Display& display : displays) {
    for (const Game& game : games) {
      SCOPED_TRACE(std::string(display.name) + ", " + game.name);
      nibblewick::testing::TempDir dir;
      const fs::path png = dir.Path() / "frame.png";
      const std::string data = Quote((dir.Path() / "data").string());
      ASSERT_EQ(std::system((Quote(NIBBLEWICK_EXECUTABLE) + " prefs set level_index int " +
                             std::to_string(game.levelIndex) + " --data-dir " + data + " >/dev/null 2>&1")
                                .c_str()),
                0);
      const GameRun run = RunGame(display.launcher,
                                  "--seed 1 --log-level info --screenshot " + Quote(png.string()) +
                                      " --screenshot-frame 150 --data-dir " + data,
                                  dir.Path() / "stderr.txt");
      if (run.exitCode == 2 && run.error.find("no display") != std::string::npos) {
        unavailable += std::string(display.name) + ": " + run.error;
        break;
      }
      ASSERT_EQ(run.exitCode, 0) << run.error;
      ++drawn;
      // The log's "window WxH, ..." line tells the drawable's size.
      const std::size_t at = run.error.find("] window ");
      int width = 0, height = 0;
      ASSERT_NE(at, std::string::npos) << run.error;
      ASSERT_EQ(std::sscanf(run.error.c_str() + at, "] window %dx%d", &width, &height), 2) << run.error;
      const Picture picture = Load(png);
      EXPECT_EQ(picture.width, width);
      EXPECT_EQ(picture.height, height);
      EXPECT_GT(picture.DistinctColours(), 50u);
      EXPECT_GT(picture.Count(IsGold), 100) << "coins and the cash text";
      EXPECT_GT(picture.Count(IsCream), 100) << "the tutorial bubble";
      EXPECT_GT(picture.Count(game.isScene), 1000) << game.sceneName;
      EXPECT_GT(picture.Count(IsHireGreen), 1000) << "the tutorial's upgrade button";
    }
  }
  if (drawn == 0) GTEST_SKIP() << "no GL context on this machine:\n" << unavailable;
}

TEST(WindowExecutable, WithoutADisplaySaysSoInOneLineAndExitsWith2) {
  nibblewick::testing::TempDir runtimeDir;  // holds no display server's socket
  // Not started by make, so the hint names the executable (under make it names make headless).
  const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u MAKELEVEL";
  const std::string runtime = " XDG_RUNTIME_DIR=" + Quote(runtimeDir.Path().string());
  const std::vector<Display> cases = {
      {"no driver chosen", noDisplay + " -u SDL_VIDEODRIVER" + runtime},  // SDL falls back to offscreen
      {"no runtime dir either", noDisplay + " -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR"},
      {"x11 without a server", noDisplay + runtime + " SDL_VIDEODRIVER=x11"},
      {"a driver without OpenGL", noDisplay + runtime + " SDL_VIDEODRIVER=dummy"},
      {"an unknown driver", noDisplay + runtime + " SDL_VIDEODRIVER=no-such-driver"},
  };
  for (const Display& c : cases) {
    SCOPED_TRACE(c.name);
    nibblewick::testing::TempDir dir;
    // The frame limit ends the run should some driver find a display after all.
    const GameRun run = RunGame(c.launcher, "--frames 2 --data-dir " + Quote((dir.Path() / "data").string()),
                                dir.Path() / "stderr.txt");
    EXPECT_EQ(run.exitCode, 2) << run.error;
    ASSERT_EQ(run.errorLines.size(), 1u) << run.error;
    EXPECT_NE(run.errorLines[0].find("no display"), std::string::npos);
    EXPECT_NE(run.errorLines[0].find("--headless --autoplay"), std::string::npos);
  }
}

}  // namespace
}  // namespace nibblewick::platform
