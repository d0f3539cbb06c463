// SaveImport.h: bringing a whole save in from outside (a save file or a pasted code) in place
// of the one in the store: checked in full first (persistence/SaveFile.h for the form,
// core/SaveCheck.h for the values), then the old save is written to a backup file and the new
// one replaces it in one commit. A save that fails any check changes nothing.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/SaveCheck.h"

namespace nibblewick {

struct SaveImportResult {
  bool accepted = false;
  std::string message;               // one line: why it was refused, or where the old save went
  std::filesystem::path backupPath;  // the old save as a save file; empty when refused
  SaveContents contents;             // the save now in the store; empty when refused
};

class SaveImport {
 public:
  SaveImport() = delete;

  // The data dir's folder of replaced saves.
  static constexpr const char* kBackupFolderName = "backups";

  // Where the game keeps the old saves it replaces (the data dir's backups/); set by the app
  // before the game scene starts. Empty until then: a paste is refused.
  static const std::filesystem::path& BackupFolder();
  static void SetBackupFolder(std::filesystem::path folder);

  // Replaces the save in DataManager's store with the one in saveFileText, unless any check
  // fails. gameData and readRecord: as for FindUnplayableValue. Raises engine::Error only when
  // the store itself fails while writing (nothing of the new save is then committed).
  static SaveImportResult Import(std::string_view saveFileText, const std::filesystem::path& backupFolder,
                                 const std::vector<std::shared_ptr<GameDataWrapper>>& gameData,
                                 const SavedRecordReader& readRecord);
  // Every key of DataManager's store replaced by contents, in one commit, then saved.
  static void Replace(const SaveContents& contents);
};

}  // namespace nibblewick
