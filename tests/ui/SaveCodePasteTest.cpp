// SaveCodePasteTest.cpp: the settings panel's save code on the whole game scene: a copied code
// holds the save as it is; a pasted good code replaces the save in one step, keeps the old one
// and restarts play at the level it names; a bad code changes nothing.
#include <gtest/gtest.h>
#include "BuildInfo.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <utility>

#include "analytics/AnalyticsManager.h"
#include "core/GameDataJson.h"
#include "core/GameManager.h"
#include "core/SaveImport.h"
#include "core/StaticData.h"
#include "engine/Engine.h"
#include "engine/devices/Clipboard.h"
#include "engine/devices/MemoryPreferencesStore.h"
#include "engine/diagnostics/Log.h"
#include "engine/flow/FixedStepDriver.h"
#include "persistence/DataManager.h"
#include "persistence/SaveCode.h"
#include "persistence/SaveFile.h"
#include "platform/TempDir.h"
#include "scenes/SceneRegistry.h"
#include "ui/FxManager.h"
#include "ui/SettingView.h"

namespace nibblewick::testing {
namespace {

namespace fs = std::filesystem;

// Plays the real game scene over an in-memory store, then works the settings view's copy and paste
// buttons and compares snapshots of the store. The store, game data, analytics state and backup
// folder are reached through static calls, so the constructor sets them up before the scene loads
// and the destructor puts them back for the next test. A paste is followed through the manager:
// IsLoading tells whether a restart began, and RunUntilPlaying carries it to its end.
class SaveCodePasteTest : public ::testing::Test {
 protected:
  SaveCodePasteTest() {
    DataManager::InstallStore(std::make_unique<engine::MemoryPreferencesStore>());
    for (GameDataWrapper& d : LoadGameDataFolder(std::string(NIBBLEWICK_ASSET_DIR) + "/data"))
      StaticData::gameDataWrappers().push_back(std::make_shared<GameDataWrapper>(std::move(d)));
    AnalyticsManager::ResetClassState();
    SaveImport::SetBackupFolder(backups_.Path() / "backups");
    scenes::RegisterGameScenes(engine_->Scenes(), false);
    engine_->Scenes().LoadScene(scenes::kFirstSceneIndex);
    EXPECT_TRUE(RunUntilPlaying());
    engine::FixedStepDriver(*engine_).RunSeconds(8);  // some eating, some coins
  }
  ~SaveCodePasteTest() override {
    // The engine goes first, while the store and the game data are still installed for its
    // teardown; left to the member's own destruction it would run after the lines below.
    engine_.reset();
    SaveImport::SetBackupFolder({});
    DataManager::InstallStore(nullptr);
    StaticData::gameDataWrappers().clear();
    AnalyticsManager::ResetClassState();
  }

  bool RunUntilPlaying() {
    return engine::FixedStepDriver(*engine_).RunUntil(
        [] {
          const GameManager* manager = GameManager::Instance();
          return manager != nullptr && manager->gameLogic() != nullptr && !manager->IsLoading();
        },
        600);
  }
  SettingView& Settings() { return *engine_->FindObjectOfType<SettingView>(true); }
  static SaveContents Save() { return SaveFile::Collect(DataManager::Store()); }
  std::vector<fs::path> Backups() const {
    std::vector<fs::path> found;
    std::error_code ec;
    // With the error code overload a folder that does not exist yields an empty range instead of
    // an exception, so having no backup gives an empty list.
    for (const auto& e : fs::directory_iterator(backups_.Path() / "backups", ec)) found.push_back(e.path());
    return found;
  }
  static void Set(SaveContents& save, const std::string& key, SavedValue value) {
    // Dropping the old entry keeps one per key, and the sort below restores key order, which
    // matters because the tests compare entry lists element by element.
    std::erase_if(save.entries, [&](const SavedEntry& e) { return e.key == key; });
    save.entries.push_back({key, std::move(value)});
    std::sort(save.entries.begin(), save.entries.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
  }

  TempDir backups_;
  std::unique_ptr<engine::Engine> engine_ = std::make_unique<engine::Engine>(5);
};

TEST_F(SaveCodePasteTest, ACopiedCodeHoldsTheSaveAsItIs) {
  Settings().OnCopyCodeClicked();
  const std::optional<std::string> code = engine_->GetClipboard().GetText();
  ASSERT_TRUE(code.has_value());
  EXPECT_EQ(code->find('\n'), std::string::npos);
  // No frame runs between the click and this second look at the store, so play cannot have moved
  // the save on.
  EXPECT_EQ(SaveFile::Read(SaveCode::Decode(*code)).entries, Save().entries);
}

TEST_F(SaveCodePasteTest, AGoodCodeReplacesTheSaveKeepsTheOldOneAndPlaysTheLevelItNames) {
  GameManager& manager = *GameManager::Instance();
  // The next game in the list, wrapping at its end: with 3 games, index 2 gives (2 + 1) % 3 = 0.
  const int nextIndex = (manager.levelIndex().Value() + 1) % static_cast<int>(manager.gameInfos.size());
  const GameInfo& next = manager.gameInfos[static_cast<std::size_t>(nextIndex)];
  const std::string coinKey = next.gameDataWrapper->TotalCoinKey();
  // Starts empty rather than from the live save, so a key not set here must be gone after the
  // paste.
  SaveContents pasted;
  Set(pasted, "level_index", nextIndex);
  Set(pasted, "level_number", 7);
  Set(pasted, coinKey, std::string("0.4321-6"));
  Set(pasted, next.gameDataWrapper->speedData.LevelKey(), 3);
  Set(pasted, "sound_preferance", 0);
  ASSERT_TRUE(FxManager::isSoundOn());
  DataManager::SetString("VARIANT_NAME", "kept only by the old save");
  // Taken after VARIANT_NAME is stored and with no frame before the paste, so the backup must
  // match it entry for entry, that key included.
  const SaveContents before = Save();
  engine_->GetClipboard().SetText(SaveCode::Encode(SaveFile::Write(pasted)));

  Settings().OnPasteCodeClicked();
  ASSERT_TRUE(manager.IsLoading());
  // What the left level still stores in its last frames does not outlive it.
  DataManager::SetString("progress_left_level", "{}");
  ASSERT_TRUE(RunUntilPlaying());
  // The key was stored after the click but before the new level plays, so this holds only if the
  // replacement also discards late writes.
  EXPECT_FALSE(DataManager::HasKey("progress_left_level"));

  EXPECT_EQ(manager.currentGameInfo()->gameType, next.gameType);
  EXPECT_EQ(manager.levelNum().Value(), 7);
  EXPECT_EQ(manager.currentGameInfo()->gameDataWrapper->speedData.level, 3);
  EXPECT_EQ(manager.totalGameCoin()->Value(), MyCurrency::IdleCurrency(0.4321, 6));
  EXPECT_FALSE(FxManager::isSoundOn());               // the pasted save's switch is in force at once
  EXPECT_FALSE(DataManager::HasKey("VARIANT_NAME"));  // the pasted save does not hold it
  const std::vector<fs::path> backups = Backups();
  ASSERT_EQ(backups.size(), 1u);
  std::ifstream in(backups[0], std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(SaveFile::Read(text).entries, before.entries);
}

TEST_F(SaveCodePasteTest, ABadCodeIsRefusedWithANoticeAndChangesNothing) {
  SaveContents outOfDomain = Save();
  Set(outOfDomain, "level_number", 0);
  std::string damaged = SaveCode::Encode(SaveFile::Write(Save()));
  damaged.resize(damaged.size() - 8);
  // Each code fails for a different reason: nothing at all, plain text, a code cut short by 8
  // characters, a whole code around another format, and a whole code around a save whose level
  // number is 0.
  const std::string codes[] = {"", "my save please", damaged, SaveCode::Encode("{\"format\":\"other\"}"),
                               SaveCode::Encode(SaveFile::Write(outOfDomain))};
  for (const std::string& code : codes) {
    SCOPED_TRACE(code.substr(0, 30));
    const SaveContents before = Save();
    engine_->GetClipboard().SetText(code);
    engine::ScopedLogCapture log;
    Settings().OnPasteCodeClicked();
    EXPECT_FALSE(GameManager::Instance()->IsLoading());
    EXPECT_EQ(Save().entries, before.entries);
    EXPECT_TRUE(Backups().empty());
    // An empty text is exempt from the warning check. The log capture is new for each code, so an
    // earlier refusal cannot satisfy it.
    EXPECT_TRUE(code.empty() || log.Sink().HasContaining(engine::LogLevel::Warning, "save code refused: "));
  }
}

// A clipboard that answers a read as a browser does: frames later, or with a refusal.
class LateClipboard : public engine::Clipboard {
 public:
  explicit LateClipboard(engine::ClipboardRead answer) : answer_(std::move(answer)) {}
  std::optional<std::string> GetText() override { return std::nullopt; }
  bool SetText(std::string_view) override { return false; }
  void RequestText(const std::function<void(engine::ClipboardRead)>& done) override { pending_ = done; }
  void Poll() override {
    // The request is cleared before its callback runs, so a callback that asks again is not wiped
    // out. Polls count only while a request waits and the count is never reset, so one clipboard
    // answers a single request, on the third poll.
    if (pending_ && ++polls_ == kFramesLate) std::exchange(pending_, nullptr)(answer_);
  }

 private:
  static constexpr int kFramesLate = 3;
  engine::ClipboardRead answer_;
  std::function<void(engine::ClipboardRead)> pending_;
  int polls_ = 0;
};

TEST_F(SaveCodePasteTest, ALateAnswerIsAppliedWhenItArrivesAndARefusedReadChangesNothing) {
  SaveContents pasted = Save();
  Set(pasted, "level_number", 9);
  struct Case {
    const char* name;
    engine::ClipboardRead answer;
    bool replaces;
  };
  const Case cases[] = {
      {"a good code", {SaveCode::Encode(SaveFile::Write(pasted)), {}}, true},
      {"a refused read", {std::nullopt, "the browser did not allow it (NotAllowedError)"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SaveContents before = Save();
    engine_->SetClipboard(std::make_unique<LateClipboard>(c.answer));
    engine::ScopedLogCapture log;
    Settings().OnPasteCodeClicked();
    EXPECT_FALSE(GameManager::Instance()->IsLoading());  // nothing until the answer comes
    EXPECT_EQ(Save().entries, before.entries);
    // Must span at least three polls for the answer to arrive, yet end before the new level has
    // loaded, since the next line expects loading to be under way.
    engine::FixedStepDriver(*engine_).RunSeconds(0.1f);
    EXPECT_EQ(GameManager::Instance()->IsLoading(), c.replaces);
    if (!c.replaces) {
      EXPECT_EQ(Save().entries, before.entries);
      EXPECT_TRUE(log.Sink().HasContaining(engine::LogLevel::Warning, "clipboard read refused: "));
      continue;
    }
    // The restart has to finish before the next case, which expects IsLoading to be false right
    // after its click.
    ASSERT_TRUE(RunUntilPlaying());
    EXPECT_EQ(GameManager::Instance()->levelNum().Value(), 9);
  }
}

}  // namespace
}  // namespace nibblewick::testing
