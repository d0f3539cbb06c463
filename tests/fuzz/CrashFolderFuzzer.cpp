// CrashFolderFuzzer.cpp: the crash folder as a start finds it, built from the input: its first
// line says what crash/ itself is (d a folder, f a file, l a link to itself, s a link to a
// folder), each further line one entry "KIND NAME [REST]" (f a file holding REST, d a folder,
// p a FIFO, s a link to REST, where REST is a name in crash/ or @loop, @out, @dev). Links
// lead nowhere outside the fuzzer's own folder and /dev/null, so that a move follows no link
// out. The scan never throws, moves only what it reports, and announces each report once.
#include <unistd.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>

#include "analytics/services/CrashReportFolder.h"

namespace fs = std::filesystem;

namespace {

const fs::path& Root() {
  static const fs::path root = fs::temp_directory_path() / ("nibblewick-fuzz-crash-" + std::to_string(::getpid()));
  return root;
}

// A file name that stays inside its folder.
std::string SafeName(std::string_view text) {
  std::string name(text.substr(0, 40));
  std::replace(name.begin(), name.end(), '/', '_');
  name.erase(std::remove(name.begin(), name.end(), '\0'), name.end());
  return name == "." || name == ".." ? "_" + name : name;
}

fs::path LinkTarget(std::string_view rest, const fs::path& self) {
  if (rest == "@loop") return self.filename();
  if (rest == "@out") return Root() / "outside.json";
  if (rest == "@dev") return "/dev/null";
  return SafeName(rest);
}

void MakeCrashFolder(char kind, const fs::path& crash) {
  std::error_code ec;
  switch (kind) {
    case 'f': std::ofstream(crash) << "not a folder\n"; break;
    case 'l': fs::create_symlink("crash", crash, ec); break;
    case 's':
      fs::create_directories(Root() / "real", ec);
      fs::create_symlink(Root() / "real", crash, ec);
      break;
    default: fs::create_directories(crash, ec);
  }
}

void MakeEntry(std::string_view line, const fs::path& crash) {
  if (line.size() < 3 || line[1] != ' ') return;
  const std::string_view rest = line.substr(2);
  const std::size_t space = rest.find(' ');
  const std::string name = SafeName(rest.substr(0, space));
  if (name.empty()) return;
  const std::string_view tail = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
  const fs::path path = crash / name;
  std::error_code ec;
  switch (line[0]) {
    case 'f': std::ofstream(path) << tail; break;
    case 'd': fs::create_directories(path, ec); break;
    case 'p': ::mkfifo(path.c_str(), 0600); break;
    case 's': fs::create_symlink(LinkTarget(tail, path), path, ec); break;
    default: break;
  }
}

std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    names.insert(it->path().filename().string());
  }
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::error_code ec;
  fs::remove_all(Root(), ec);
  const fs::path dataDir = Root() / "data";
  fs::create_directories(dataDir, ec);
  std::ofstream(Root() / "outside.json") << "{}\n";
  const fs::path crash = dataDir / "crash";

  std::size_t start = 0;
  for (std::size_t line = 0; start <= input.size() && line < 32; ++line) {
    const std::size_t end = std::min(input.find('\n', start), input.size());
    const std::string_view text = input.substr(start, end - start);
    if (line == 0) {
      MakeCrashFolder(text.empty() ? 'd' : text[0], crash);
    } else {
      MakeEntry(text, crash);
    }
    start = end + 1;
  }

  const std::set<std::string> before = Names(crash);
  const std::set<std::string> reportedBefore = Names(crash / "reported");
  const std::size_t moved = nibblewick::analytics::CrashReportFolder::AnnounceEarlierReports(dataDir);
  const std::set<std::string> after = Names(crash);
  const std::set<std::string> reportedAfter = Names(crash / "reported");

  std::size_t gone = 0;
  for (const std::string& name : before) {
    if (after.count(name) > 0) continue;
    if (name == "reported" || reportedAfter.count(name) == 0) __builtin_trap();  // lost, not moved
    ++gone;
  }
  const bool reportedIsNew = before.count("reported") == 0 && after.count("reported") > 0;
  if (gone != moved || after.size() + gone != before.size() + (reportedIsNew ? 1 : 0)) __builtin_trap();
  if (reportedAfter.size() < reportedBefore.size()) __builtin_trap();
  if (nibblewick::analytics::CrashReportFolder::AnnounceEarlierReports(dataDir) != 0) __builtin_trap();
  return 0;
}
