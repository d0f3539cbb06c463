// LoadingScreen.cpp: the loading overlay's bar, set at once or eased towards its target.
#include "ui/LoadingScreen.h"

#include "engine/Engine.h"

namespace nibblewick {
namespace {

constexpr float kEaseRate = 5;  // share of the remaining distance covered per second

}  // namespace

void LoadingScreen::UpdateProgress(float progress, bool force) {
  if (force) {
    if (auto* bar = progressImage.Get()) bar->SetFillAmount(progress);
  }
  tempProgress = progress;
}

void LoadingScreen::LateUpdate() {
  auto* bar = progressImage.Get();
  if (bar == nullptr) return;
  bar->SetFillAmount(engine::Lerp(bar->FillAmount(), tempProgress, engine().Time().deltaTime * kEaseRate));
}

}  // namespace nibblewick
