// StartupBench.cpp: how long the game takes from its start to the end of its first headless
// frame, and how many shared libraries it loads on the way. Each run is a fresh process
// (`--headless --frames 1`) on a data dir an earlier run made, timed from the spawn to the
// exit, so the figure holds everything a player waits for: loading and relocating the
// libraries, opening the save, the first frame and the clean stop.
//
//   bench_startup [--runs N] [--executable PATH]   (an older build's executable for a comparison)
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

extern char** environ;

namespace {

struct Settings {
  int runs = 200;
  std::string executable = NIBBLEWICK_EXECUTABLE;
};

// One headless frame of executable on dataDir, its standard error into errorFile; extraEnvironment
// goes before the inherited one. Returns the exit code (-1 when it could not start or was killed).
int RunOnce(const Settings& settings, const std::filesystem::path& dataDir, const std::filesystem::path& errorFile,
            const std::vector<std::string>& extraEnvironment) {
  std::vector<std::string> arguments = {settings.executable, "--headless",    "--frames", "1",
                                        "--data-dir",        dataDir.string()};
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::vector<std::string> environment = extraEnvironment;
  for (char** entry = environ; *entry != nullptr; ++entry) environment.emplace_back(*entry);
  std::vector<char*> envp;
  envp.reserve(environment.size() + 1);
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// The dynamic loader reports each object it maps ("generating link map") under LD_DEBUG=files:
// the shared libraries, the executable itself and the loader not counted.
int LibrariesLoaded(const Settings& settings, const std::filesystem::path& dataDir,
                    const std::filesystem::path& errorFile) {
  if (RunOnce(settings, dataDir, errorFile, {"LD_DEBUG=files"}) != 0) return -1;
  std::ifstream in(errorFile);
  int count = 0;
  for (std::string line; std::getline(in, line);) count += line.find("generating link map") != std::string::npos;
  return count;
}

double Percentile(const std::vector<double>& sorted, double share) {
  return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(share * static_cast<double>(sorted.size())))];
}

bool Parse(int argc, char** argv, Settings& settings) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view flag = argv[i];
    if (flag == "--runs") {
      settings.runs = std::atoi(argv[i + 1]);
    } else if (flag == "--executable") {
      settings.executable = argv[i + 1];
    } else {
      return false;
    }
  }
  return argc % 2 == 1 && settings.runs > 0;
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  if (!Parse(argc, argv, settings)) {
    fmt::print(stderr, "usage: bench_startup [--runs N] [--executable PATH]\n");
    return 2;
  }
  // Under TMPDIR when set: a data dir on a memory file system shows what the disk's syncs cost.
  std::string folderTemplate = (std::filesystem::temp_directory_path() / "nibblewick-startup-XXXXXX").string();
  if (mkdtemp(folderTemplate.data()) == nullptr) {
    fmt::print(stderr, "bench_startup: cannot make a temporary folder\n");
    return 1;
  }
  const std::filesystem::path folder = folderTemplate;
  const std::filesystem::path dataDir = folder / "data", errorFile = folder / "stderr";
  // The first run makes the data dir (and warms the page cache); the timed runs find it there.
  if (RunOnce(settings, dataDir, errorFile, {}) != 0) {
    fmt::print(stderr, "bench_startup: {} --headless --frames 1 failed\n", settings.executable);
    return 1;
  }
  std::vector<double> milliseconds;
  for (int run = 0; run < settings.runs; ++run) {
    const auto start = std::chrono::steady_clock::now();
    if (RunOnce(settings, dataDir, errorFile, {}) != 0) {
      fmt::print(stderr, "bench_startup: run {} failed\n", run);
      return 1;
    }
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(milliseconds.begin(), milliseconds.end());
  const int libraries = LibrariesLoaded(settings, dataDir, errorFile);
  std::filesystem::remove_all(folder);
  fmt::print(
      "start to first headless frame ({} runs, warm data dir): median {:.1f} ms, p95 {:.1f} ms, "
      "min {:.1f} ms; shared libraries loaded: {}\n",
      settings.runs, Percentile(milliseconds, 0.5), Percentile(milliseconds, 0.95), milliseconds.front(), libraries);
  return 0;
}
