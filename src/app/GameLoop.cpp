// GameLoop.cpp: one frame on a front end, and the screenshot the command line can ask for.
#include "app/GameLoop.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/RunLimits.h"
#include "app/ServiceWiring.h"
#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/diagnostics/Log.h"
#include "engine/frontend/FrontEnd.h"
#include "engine/frontend/Renderer.h"
#include "platform/gl/Screenshot.h"

namespace nibblewick::app {
namespace {

// Runs a shown game one frame per call and turns the way it ended into an exit code. Frame polls
// input, steps the engine, draws and presents; a close request or a screenshot sets stopping_,
// after which further calls return false. Finish reads the frame count, working time and
// screenshot outcome that the frames left behind.
constexpr float kLongestFrame = 0.1f;  // seconds; a longer stall (a drag of the window) is not replayed

// The manager's debug actions, for developers only (--dev).
void HandleDeveloperKey(char key) {
  GameManager* manager = GameManager::Instance();
  // A key pressed while there is no manager or a load is running is dropped, not kept for later.
  if (manager == nullptr || manager->IsLoading()) return;
  if (key == 'c') manager->AddCoin();
  if (key == 'n') manager->SkipLevel();
}

}  // namespace

GameLoop::GameLoop(const Options& options, engine::Engine& engine, engine::FrontEnd& front)
    : options_(options), engine_(engine), front_(front), quitPrompt_([] { RequestStop(); }), last_(Clock::now()) {
  input_.keys.reserve(16);
}

void GameLoop::HandleInput() {
  if (input_.closeRequested) stopping_ = true;
  for (int i = 0; i < input_.backRequests; ++i) quitPrompt_.OnBackPressed(engine_);
  if (options_.dev) {
    for (const char key : input_.keys) HandleDeveloperKey(key);
  }
}

bool GameLoop::Frame() {
  if (stopping_ || LimitReached(options_, engine_.Time())) return false;
  const auto frameStart = Clock::now();
  // After a stall of 0.5 s the engine advances by 0.1 s; last_ still moves to now, so the
  // remainder is not made up later.
  const float dt = std::min(std::chrono::duration<float>(frameStart - last_).count(), kLongestFrame);
  last_ = frameStart;
  // Cleared before each poll, or the last frame's keys and back presses would be handled again.
  input_.Clear();
  front_.PollInput(engine_, input_);
  HandleInput();
  if (stopping_) return false;
  engine_.SetSafeInsets(front_.SafeArea());
  engine_.Step(dt);
  PollServices();
  const engine::Screen& screen = engine_.GetScreen();
  front_.GetRenderer().Draw(engine_, {screen.width, screen.height});
  ++drawn_;
  // drawn_ has just been raised, so the first frame is number 1, as the flag counts. The picture
  // is read before Present hands the frame over.
  if (!options_.screenshotPath.empty() && drawn_ == options_.screenshotFrame) return TakeScreenshot();
  front_.Present();
  busy_ += Clock::now() - frameStart;
  return true;
}

bool GameLoop::TakeScreenshot() {
  const engine::Screen& screen = engine_.GetScreen();
  const engine::FrameImage image = front_.GetRenderer().ReadFrame({screen.width, screen.height});
  if (platform::WritePng(image, options_.screenshotPath)) {
    engine::Log::Info(
        fmt::format("screenshot of frame {} written to {}", options_.screenshotFrame, options_.screenshotPath));
    screenshotExit_ = 0;
  } else {
    fmt::print(stderr, "nibblewick: cannot write the screenshot {}\n", options_.screenshotPath);
    screenshotExit_ = 2;
  }
  stopping_ = true;
  return false;
}

int GameLoop::Finish() const {
  // Still -1 if no screenshot was attempted.
  if (screenshotExit_ >= 0) return screenshotExit_;
  if (drawn_ > 0) {
    engine::Log::Info(
        fmt::format("{} frames drawn, {:.2f} ms of work per frame", drawn_,
                    std::chrono::duration<double, std::milli>(busy_).count() / static_cast<double>(drawn_)));
  }
  // A path with no outcome means the run ended too early, which a script must be able to tell from
  // success.
  if (!options_.screenshotPath.empty()) {
    fmt::print(stderr, "nibblewick: no screenshot written: the game stopped before frame {}\n",
               options_.screenshotFrame);
    return 2;
  }
  return 0;
}

}  // namespace nibblewick::app
