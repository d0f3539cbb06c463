// SaveCommand.cpp: the two actions of the save tool over the SQLite store of a data dir.
#include "app/SaveCommand.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <system_error>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "app/AssetDir.h"
#include "app/CommandLine.h"
#include "core/GameDataJson.h"
#include "core/SaveImport.h"
#include "engine/diagnostics/Errors.h"
#include "engine/diagnostics/Log.h"
#include "persistence/DataManager.h"
#include "persistence/SaveFile.h"
#include "platform/DataDirLock.h"
#include "platform/SqlitePreferencesStore.h"
#include "scenes/SavedRecordReader.h"

namespace nibblewick::app {
namespace {

namespace fs = std::filesystem;
using platform::SqlitePreferencesStore;

constexpr int kExitRefused = 1;
constexpr int kExitBadArguments = 2;

// Filled by the command line parser and read by both actions. Export uses only dataDir and file;
// assetsDir matters to Import alone.
struct Request {
  std::string dataDir;
  std::string assetsDir;
  std::string file;
};

// The store is written to a file beside FILE first, so a failed export leaves FILE as it was.
int Export(const Request& r, std::ostream& out, std::ostream& err) {
  const fs::path storePath = fs::path(r.dataDir) / SqlitePreferencesStore::kFileName;
  std::string text;
  try {
    // Opened read-only, and the whole text is built in memory before any file is opened, so a
    // store that fails leaves nothing behind on disk.
    SqlitePreferencesStore store(storePath, SqlitePreferencesStore::OpenMode::ReadOnly);
    text = SaveFile::Write(store);
  } catch (const engine::Error& e) {
    err << "nibblewick save: " << e.what() << '\n';
    return kExitRefused;
  }
  // For FILE "a.save" this is "a.save.partial". Being in the same folder, it can take FILE's place
  // by a plain rename.
  const fs::path partial = r.file + ".partial";
  std::ofstream file(partial, std::ios::binary | std::ios::trunc);
  file << text;
  // Closing flushes the last buffered bytes, so a full disk may show up only here. The stream has
  // to be tested after this, not before.
  file.close();
  std::error_code ec;
  // The rename runs only on a fully written file. Either failure, of the stream or of the rename,
  // leads into the branch below.
  if (file) fs::rename(partial, r.file, ec);
  if (!file || ec) {
    // Reusing ec is fine, as the branch is already chosen. This overload doesn't throw, even if
    // the partial file was never created.
    fs::remove(partial, ec);
    err << "nibblewick save: cannot write " << r.file << '\n';
    return kExitRefused;
  }
  out << fmt::format("save of {} exported to {}\n", r.dataDir, r.file);
  return 0;
}

// None, after the one line, when the file cannot be read whole or is larger than any save.
std::optional<std::string> ReadSaveFile(const std::string& path, std::ostream& err) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(path, ec);
  // On failure file_size returns the largest uintmax_t, so ec has to be looked at first; otherwise
  // a missing file would be reported as too large.
  if (ec) {
    err << fmt::format("nibblewick save: cannot read {}: {}\n", path, ec.message());
    return std::nullopt;
  }
  // Checked before reading, so an oversized file is never loaded into memory. A file of exactly
  // kLargestFile bytes passes.
  if (size > SaveFile::kLargestFile) {
    err << fmt::format("nibblewick save: {} refused: larger than {} bytes, no save is\n", path, SaveFile::kLargestFile);
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A stream that could not be opened has its fail bit set without the end-of-file bit, so it is
  // refused here and not taken for an empty save.
  if (!in.good() && !in.eof()) {
    err << fmt::format("nibblewick save: cannot read {}\n", path);
    return std::nullopt;
  }
  return text;
}

// None means the error line is already printed; Import then only has to return its exit code.
std::optional<std::vector<std::shared_ptr<GameDataWrapper>>> AuthoredGameData(const Request& r, std::ostream& err) {
  std::string error;
  const std::optional<fs::path> assets = ResolveAssetDir(r.assetsDir, error);
  if (!assets) {
    err << "nibblewick save: " << error << '\n';
    return std::nullopt;
  }
  try {
    std::vector<std::shared_ptr<GameDataWrapper>> data;
    for (GameDataWrapper& d : LoadGameDataFolder((*assets / "data").string()))
      data.push_back(std::make_shared<GameDataWrapper>(std::move(d)));
    return data;
  } catch (const engine::Error& e) {
    err << "nibblewick save: broken game data: " << e.what() << '\n';
    return std::nullopt;
  }
}

// The store goes into DataManager for the game's readers, and out again before it closes.
struct InstalledStore {
  // If opening the store throws, InstallStore is never reached and the destructor does not run, so
  // DataManager keeps what it had.
  explicit InstalledStore(const fs::path& path) {
    DataManager::InstallStore(std::make_unique<SqlitePreferencesStore>(path));
  }
  ~InstalledStore() { DataManager::InstallStore(nullptr); }
  // A copy's destructor would take the store out of DataManager while the first object still
  // counts on it.
  InstalledStore(const InstalledStore&) = delete;
  InstalledStore& operator=(const InstalledStore&) = delete;
};

// Game data comes first, then the file, then the lock, so wrong arguments or an unreadable file
// are reported without touching the data dir's lock or store.
int Import(const Request& r, std::ostream& out, std::ostream& err) {
  const auto gameData = AuthoredGameData(r, err);
  if (!gameData) return kExitBadArguments;
  const std::optional<std::string> text = ReadSaveFile(r.file, err);
  if (!text) return kExitRefused;
  // A running game would write its own state over the imported one.
  std::string lockError;
  const std::unique_ptr<platform::DataDirLock> lock = platform::DataDirLock::Acquire(r.dataDir, lockError);
  if (!lock) {
    err << "nibblewick save: " << lockError << '\n';
    return kExitRefused;
  }
  try {
    std::error_code ec;
    fs::create_directories(r.dataDir, ec);
    // Lives inside the try block, so on every way out the store is removed from DataManager before
    // the lock, declared outside, is released.
    InstalledStore store(fs::path(r.dataDir) / SqlitePreferencesStore::kFileName);
    const SaveImportResult result = SaveImport::Import(*text, fs::path(r.dataDir) / SaveImport::kBackupFolderName,
                                                       *gameData, scenes::ReadSavedRecord);
    if (!result.accepted) {
      err << fmt::format("nibblewick save: {} refused: {}\n", r.file, engine::PrintableLogText(result.message));
      return kExitRefused;
    }
    out << fmt::format("save imported from {} into {}; {}\n", r.file, r.dataDir, result.message);
    return 0;
  } catch (const engine::Error& e) {
    err << "nibblewick save: " << e.what() << '\n';
    return kExitRefused;
  }
}

}  // namespace

int RunSaveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Request r;
  // Set before parsing: the parser writes to r.dataDir only when --data-dir is given.
  r.dataDir = DefaultDataDir();
  CLI::App cli{"Export the whole save to a file, or import one in its place (the old save is kept in backups/).",
               "nibblewick save"};
  cli.require_subcommand(1);
  // Lets the shared options follow the subcommand, as in "export FILE --data-dir DIR". Subcommands
  // inherit this setting when they are created, so it must come before add_subcommand.
  cli.fallthrough();
  cli.add_option("--data-dir", r.dataDir, "Data dir holding prefs.sqlite3");
  cli.add_option("--assets", r.assetsDir, "The game data's folder, for checking an import")->type_name("DIR");
  auto* exportCmd = cli.add_subcommand("export", "Write every key of the save with its kind to FILE");
  exportCmd->add_option("file", r.file, "The save file to write")->required();
  auto* importCmd = cli.add_subcommand("import", "Check FILE in full and make it the save");
  importCmd->add_option("file", r.file, "The save file to read")->required();
  std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them last first
  try {
    cli.parse(reversed);
  } catch (const CLI::Success&) {
    out << cli.help();
    return 0;
  } catch (const CLI::ParseError& e) {
    err << "nibblewick save: " << FirstLine(e.what()) << '\n';
    return kExitBadArguments;
  }
  // Exactly one subcommand is required, so if export was not parsed, import was.
  return exportCmd->parsed() ? Export(r, out, err) : Import(r, out, err);
}

}  // namespace nibblewick::app
