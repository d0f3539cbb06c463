// AutoplayBot.cpp: the bot's twice-a-second choice of what to tap.
#include "ui/AutoplayBot.h"

#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerInput.h"
#include "input/WorldUIButton.h"
#include "ui/GameplayScreen.h"
#include "ui/UIHandler.h"

namespace nibblewick {

// Start arms a repeating timer whose ticks run Think, which picks the next-level button or an
// upgrade and hands it to Tap. Taps go through the engine's pointer input at a screen position, so
// the bot does not call a button's handler itself. World targets take their own path,
// TapWorldTarget, and are counted apart from the button taps.
void AutoplayBot::Start() {
  InvokeRepeating("Think", kThinkSeconds, kThinkSeconds, [this] { Think(); });
}

void AutoplayBot::Think() {
  GameManager* manager = GameManager::Instance();
  // Nothing to play yet: before the first load, or when no mini-game could be loaded at all.
  if (manager == nullptr || manager->IsLoading() || !screens || manager->totalGameCoin() == nullptr) return;
  GameplayScreen& screen = *screens->gameplayScreen;
  if (screen.levelCompletedScreen && screen.levelCompletedScreen->ActiveInHierarchy()) {
    if (screen.nextLevelBtn) Tap(*screen.nextLevelBtn);
    return;
  }
  // Ticks spent loading or on the level-complete panel do not advance the count. The sixth counted
  // tick brings the first world tap, and an upgrade may still be tapped in that same tick.
  if (++thinks_ % kThinksPerWorldTap == 0) TapWorldTarget();
  if (GameBtn* button = CheapestAffordable()) Tap(*button->button);
}

// The screen lists its buttons as speed, hunger, number, extra: keeping the first of equal prices
// breaks ties in that order.
GameBtn* AutoplayBot::CheapestAffordable() const {
  GameManager* manager = GameManager::Instance();
  const MyCurrency::IdleCurrency coins = manager->totalGameCoin()->Value();
  GameBtn* best = nullptr;
  for (const auto& ref : screens->gameplayScreen->gameBtns) {
    GameBtn* b = ref.Get();
    if (b == nullptr || !b->button || !b->button->IsInteractableNow() || b->getCostListner == nullptr ||
        !b->getCostListner->isButtonEnable) {
      continue;
    }
    const MyCurrency::IdleCurrency price = b->getCostListner->FinalCost();
    // Strictly greater, the same test as GameplayScreen::IsReady: with 100 coins a price of 100 is
    // passed over and one of 99 is taken.
    if (coins > price && (best == nullptr || price < best->getCostListner->FinalCost())) best = b;
  }
  return best;
}

void AutoplayBot::Tap(const engine::Component& widget) {
  const auto* graphic = widget.gameObject().GetComponent<engine::Graphic>();
  if (graphic == nullptr) return;
  engine().Pointers().Tap(engine().Pointers().ScreenCenterOf(*graphic));
  ++taps_;
}

void AutoplayBot::TapWorldTarget() {
  const engine::Camera* camera = engine::Camera::Main(engine());
  if (camera == nullptr) return;
  for (WorldUI::WorldUIButton* target : engine().FindObjectsOfType<WorldUI::WorldUIButton>()) {
    if (!target->Intractable()) continue;
    const engine::Vector3 viewport = camera->WorldToViewportPoint(target->transform().Position());
    // A z of zero or less is not in front of the camera; x and y run from 0 to 1 across the view.
    if (viewport.z <= 0 || viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1) continue;
    const engine::Vector2 pixel = camera->WorldToScreenPoint(target->transform().Position());
    // Something in the UI lies over this pixel and would stand between the tap and the target, so
    // the next target is tried.
    if (engine().Pointers().HitTest(pixel) != nullptr) continue;
    engine().Pointers().Tap(pixel, 1);
    ++worldTaps_;
    return;
  }
}

}  // namespace nibblewick
