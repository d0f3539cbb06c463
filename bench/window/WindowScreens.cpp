// WindowScreens.cpp: a PNG of every screen a player meets, for looking at the UI at one window
// size: the first level's tutorial, the upgrade tray with buttons that can and cannot be paid, a
// refused purchase, the settings panel and a save-code notice, the reset and quit questions, the level-complete panel
// and each mini-game early and with a swarm. The game scene runs on an in-memory store with the
// authored data.
// Usage: window_screens OUTDIR WIDTHxHEIGHT; writes OUTDIR/<screen>.png and names each file.
#include "BuildInfo.h"

#include <charconv>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "core/GameDataJson.h"
#include "core/GameManager.h"
#include "core/StaticData.h"
#include "engine/Engine.h"
#include "engine/devices/MemoryPreferencesStore.h"
#include "engine/diagnostics/Log.h"
#include "engine/flow/FixedStepDriver.h"
#include "persistence/DataManager.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/Screenshot.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/text/TextRasteriser.h"
#include "scenes/SceneRegistry.h"
#include "ui/GameplayScreen.h"
#include "ui/MyPopUP.h"
#include "ui/QuitPrompt.h"
#include "ui/SettingView.h"

namespace nibblewick {
namespace {

constexpr std::int64_t kLoadFrames = 600;  // frames a mini-game may take to load
constexpr double kPopupSeconds = 0.5;      // the popups' scale-in and the panel's pop are over by then
constexpr int kSwarmPurchases = 60;        // number upgrades bought for the late pictures

struct Shooter {
  engine::Engine& engine;
  platform::GlRenderer& renderer;
  platform::SdlWindow& window;
  std::string folder;

  void Play(double seconds) {
    engine::FixedStepDriver driver(engine);
    driver.RunSeconds(seconds);
  }
  void Shot(const std::string& name) {
    const engine::Screen& screen = engine.GetScreen();
    renderer.Draw(engine, {screen.width, screen.height});
    const std::string path = folder + "/" + name + ".png";
    platform::WritePng(platform::ReadFramebuffer({screen.width, screen.height}), path);
    window.Present();
    fmt::print("{}\n", path);
  }
};

bool WaitForGame(engine::Engine& engine) {
  engine::FixedStepDriver driver(engine);
  return driver.RunUntil(
      [] {
        GameManager* manager = GameManager::Instance();
        return manager != nullptr && manager->gameLogic() != nullptr && !manager->IsLoading();
      },
      kLoadFrames);
}

GameplayScreen& Gameplay(engine::Engine& engine) { return *engine.FindObjectOfType<GameplayScreen>(); }

void SetCoins(double amount) { GameManager::Instance()->totalGameCoin()->SetValue(MyCurrency::IdleCurrency(amount)); }

// The tutorial, then the tray after it with the number and speed upgrades affordable.
void ShootFirstLevel(Shooter& s) {
  s.Play(3);
  s.Shot("01_tutorial");
  SetCoins(60);
  s.engine.FindObjectOfType<GameplayScreen>()->numberBtn->button->onClick.Raise();
  SetCoins(130);
  s.Play(2);
  s.Shot("02_tray_some_affordable");
  Gameplay(s.engine).hungerBtn->button->onClick.Raise();
  s.Play(0.35);
  s.Shot("02_no_cash");
  SetCoins(12345678);
  s.Play(1);
  s.Shot("03_tray_all_affordable");
}

void ShootPanels(Shooter& s) {
  Gameplay(s.engine).OnSettingBtnClicked();
  s.Play(kPopupSeconds);
  SettingView& settings = *s.engine.FindObjectOfType<SettingView>();
  settings.UpdateState(settings.hapticData);  // both looks of a switch in one picture
  s.Shot("04_settings");
  settings.UpdateState(settings.hapticData);
  settings.OnPasteCodeClicked();  // the clipboard is empty: the notice of a code that is not there
  s.Play(kPopupSeconds);
  s.Shot("04_settings_paste_notice");
  s.engine.FindObjectOfType<MyPopupUtility::MyPopUP>()->Hide();
  s.Play(kPopupSeconds);
  s.engine.FindObjectOfType<SettingView>()->OnResetClicked();
  s.Play(kPopupSeconds);
  s.Shot("05_reset_question");
  s.engine.FindObjectOfType<MyPopupUtility::MyPopUP>()->Hide();
  s.engine.FindObjectOfType<SettingView>()->Hide();
  s.Play(kPopupSeconds);
  QuitPrompt quit([] {});
  quit.OnBackPressed(s.engine);
  s.Play(kPopupSeconds);
  s.Shot("06_quit_question");
  quit.OnBackPressed(s.engine);
  s.Play(kPopupSeconds);
  s.Play(40);
  GameManager::Instance()->gameLogic()->onGameLevelCompleted.Raise();
  s.Play(0.15);
  s.Shot("07_level_complete_celebrating");
  s.Play(1);
  s.Shot("08_level_complete");
}

// Early with the few creatures of a fresh game, late with a swarm bought through the number button.
void ShootGames(Shooter& s) {
  for (int game = 0; game < 4; ++game) {
    // A swarm may finish its level while it is shot; the panel's button then moves on.
    GameplayScreen& screen = Gameplay(s.engine);
    if (screen.levelCompletedScreen->ActiveSelf()) {
      screen.nextLevelBtn->onClick.Raise();
    } else {
      GameManager::Instance()->NextGame();
    }
    if (!WaitForGame(s.engine)) return;
    const std::string name = fmt::format("1{}_{}", game, GameManager::Instance()->currentGameInfo()->gameName);
    s.Play(4);
    s.Shot(name + "_early");
    SetCoins(1e30);
    for (int i = 0; i < kSwarmPurchases; ++i) Gameplay(s.engine).numberBtn->button->onClick.Raise();
    s.Play(10);
    s.Shot(name + "_late");
  }
}

int Run(const std::string& folder, int width, int height) {
  engine::Log::SetLevel(engine::LogLevel::Error);
  DataManager::InstallStore(std::make_unique<engine::MemoryPreferencesStore>());
  for (GameDataWrapper& d : LoadGameDataFolder(std::string(NIBBLEWICK_ASSET_DIR) + "/data")) {
    StaticData::gameDataWrappers().push_back(std::make_shared<GameDataWrapper>(std::move(d)));
  }
  std::string error;
  auto window = platform::SdlWindow::Open("Nibblewick screens", width, height, error);
  if (!window) {
    fmt::print(stderr, "window_screens: no window: {}\n", error);
    return 2;
  }
  {
    engine::Engine engine(1);
    window->SyncScreenSize(engine);
    platform::GlRenderer renderer(window->Dialect(), platform::TextRasteriser::AssetFontFolder());
    scenes::RegisterGameScenes(engine.Scenes(), false);
    engine.Scenes().LoadScene(scenes::kFirstSceneIndex);
    Shooter shooter{engine, renderer, *window, folder};
    engine::FixedStepDriver(engine).RunFrames(6);
    shooter.Shot("00_loading");
    if (!WaitForGame(engine)) return 2;
    ShootFirstLevel(shooter);
    ShootPanels(shooter);
    ShootGames(shooter);
  }
  window.reset();
  StaticData::gameDataWrappers().clear();
  DataManager::InstallStore(nullptr);
  return 0;
}

bool ParseSize(std::string_view size, int& width, int& height) {
  const auto x = size.find('x');
  if (x == std::string_view::npos) return false;
  const auto w = std::from_chars(size.data(), size.data() + x, width);
  const auto h = std::from_chars(size.data() + x + 1, size.data() + size.size(), height);
  return w.ec == std::errc() && h.ec == std::errc() && width > 0 && height > 0;
}

}  // namespace
}  // namespace nibblewick

int main(int argc, char** argv) {
  int width = 0, height = 0;
  if (argc != 3 || !nibblewick::ParseSize(argv[2], width, height)) {
    std::fputs("usage: window_screens OUTDIR WIDTHxHEIGHT\n", stderr);
    return 2;
  }
  return nibblewick::Run(argv[1], width, height);
}
