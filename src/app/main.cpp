// main.cpp: parses the command line, sets up the log and runs the game loop.
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/CommandLine.h"
#include "app/GameRunner.h"
#include "app/PrefsCommand.h"
#include "app/SaveCommand.h"
#include "app/economy/EconomyCommand.h"

// Picks one of four paths by the first argument: prefs, save and economy each run their own
// command and return its exit code, and anything else is parsed as options for the game. The
// command words count only in first place and only when matched exactly.
int main(int argc, char** argv) {
  using namespace nibblewick;
  if (argc > 1 && std::string(argv[1]) == "prefs") {
    // Skips the program name and the command word; with argc 2 the range is empty.
    return app::RunPrefsCommand(std::vector<std::string>(argv + 2, argv + argc));
  }
  if (argc > 1 && std::string(argv[1]) == "save") {
    return app::RunSaveCommand(std::vector<std::string>(argv + 2, argv + argc), std::cout, std::cerr);
  }
  if (argc > 1 && std::string(argv[1]) == "economy") {
    return app::RunEconomyCommand(std::vector<std::string>(argv + 2, argv + argc), std::cout, std::cerr,
                                  ::isatty(STDERR_FILENO) == 1);
  }
  std::vector<std::string> args(argv, argv + argc);
  app::ParseResult parsed = app::ParseCommandLine(args);
  if (parsed.action == app::ParseResult::Action::Exit) {
    // Printed through "{}" so that braces in the text are not taken for format fields.
    if (!parsed.output.empty()) fmt::print("{}", parsed.output);
    if (!parsed.error.empty()) fmt::print(stderr, "{}\n", parsed.error);
    return parsed.exitCode;
  }
  return app::RunGame(parsed.options);
}
