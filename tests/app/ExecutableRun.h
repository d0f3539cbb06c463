// ExecutableRun.h: starting the real game executable from a test, through the shell, and reading
// back the files it leaves.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace nibblewick::testing {

// `environment` (assignments, may be empty) goes before the executable, `arguments` (flags and
// redirections) after it. Returns the exit code, or 128 + the signal that ended the game.
inline int RunExecutable(const std::string& environment, const std::string& arguments) {
  const std::string command = environment + " " + NIBBLEWICK_EXECUTABLE + " " + arguments;
  const int status = std::system(command.c_str());
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

inline std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace nibblewick::testing
