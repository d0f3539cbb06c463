// SaveImport.cpp: check, back up, replace.
#include "core/SaveImport.h"

#include <chrono>
#include <fstream>
#include <system_error>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/diagnostics/Errors.h"
#include "engine/diagnostics/Log.h"
#include "persistence/DataManager.h"

namespace nibblewick {
namespace {

// Import() parses the text, tries its values on a scratch store, writes the current save to a
// backup file and only then calls Replace(). Each refusal returns before Replace(), so the
// player's save is still in place.
std::filesystem::path& Folder() {
  static std::filesystem::path folder;
  return folder;
}

// A name of its own for every import, so no backup replaces an earlier one.
std::filesystem::path FreeBackupPath(const std::filesystem::path& folder) {
  const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  const std::string stem = fmt::format("save-before-import-{:%Y%m%d-%H%M%S}", now);
  std::filesystem::path path = folder / (stem + ".json");
  // A second import within the same second finds the name taken and gets the stem with -2, the
  // next one -3.
  for (int n = 2; std::filesystem::exists(path); ++n) path = folder / fmt::format("{}-{}.json", stem, n);
  return path;
}

// Empty after writing the whole of text to a new backup file, else why it could not be.
std::string WriteBackup(const std::string& text, const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes what is still buffered, so the test below also sees a write that fails late,
  // such as on a full disk. A folder that could not be created shows up here too, as a file that
  // never opened.
  out.close();
  if (out) return {};
  std::filesystem::remove(path, ec);
  return fmt::format("the old save could not be backed up to {}", path.string());
}

SaveImportResult Refused(std::string why) { return {false, std::move(why), {}, {}}; }

}  // namespace

void SaveImport::Replace(const SaveContents& contents) {
  engine::PreferencesStore& store = DataManager::Store();
  store.BeginTransaction();
  // Clears keys the imported save lacks, which would otherwise mix with it; the deletion and the
  // writes share one transaction.
  store.DeleteAll();
  for (const SavedEntry& entry : contents.entries) {
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          // The type test is made at compile time, so an int goes to SetInt alone and is not
          // converted to a float.
          if constexpr (std::is_same_v<T, int>) store.SetInt(entry.key, v);
          if constexpr (std::is_same_v<T, float>) store.SetFloat(entry.key, v);
          if constexpr (std::is_same_v<T, std::string>) store.SetString(entry.key, v);
        },
        entry.value);
  }
  store.CommitTransaction();
  DataManager::Save();
}

const std::filesystem::path& SaveImport::BackupFolder() { return Folder(); }

void SaveImport::SetBackupFolder(std::filesystem::path folder) { Folder() = std::move(folder); }

SaveImportResult SaveImport::Import(std::string_view saveFileText, const std::filesystem::path& backupFolder,
                                    const std::vector<std::shared_ptr<GameDataWrapper>>& gameData,
                                    const SavedRecordReader& readRecord) {
  // An empty folder would make the backup path relative to the working directory.
  if (backupFolder.empty()) return Refused("no folder is set for the backup of the old save");
  SaveContents contents;
  try {
    contents = SaveFile::Read(saveFileText);
  } catch (const engine::FormatError& e) {
    return Refused(e.what());
  }
  if (std::optional<std::string> problem = FindUnplayableValue(contents, gameData, readRecord))
    return Refused(*problem);
  const std::filesystem::path backup = FreeBackupPath(backupFolder);
  // DataManager holds the old save again here, since the check reinstalls the live store before
  // returning.
  if (std::string problem = WriteBackup(SaveFile::Write(DataManager::Store()), backup); !problem.empty())
    return Refused(problem);
  Replace(contents);
  engine::Log::Info(
      fmt::format("save replaced: {} keys imported, the old save is in {}", contents.entries.size(), backup.string()));
  // contents is moved last, after Replace() and the log line have read it.
  return {true, fmt::format("the old save is kept in {}", backup.string()), backup, std::move(contents)};
}

}  // namespace nibblewick
