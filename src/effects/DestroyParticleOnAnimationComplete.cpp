// DestroyParticleOnAnimationComplete.cpp
#include "effects/DestroyParticleOnAnimationComplete.h"

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace nibblewick {

// Plays a list of sprites once through a routine begun in Start, then may destroy the object.
void DestroyParticleOnAnimationComplete::SetColor(engine::Color color) {
  if (auto* renderer = gameObject().GetComponent<engine::SpriteRenderer>()) renderer->SetColor(color);
}

void DestroyParticleOnAnimationComplete::Start() { StartRoutine(PlayOnce()); }

engine::Routine DestroyParticleOnAnimationComplete::PlayOnce() {
  for (const engine::Sprite& sprite : sprites) {
    // Looked up anew for each picture, since the renderer may have gone during the wait.
    if (auto* renderer = gameObject().GetComponent<engine::SpriteRenderer>()) renderer->SetSprite(sprite);
    // Also waits after the last picture, so four sprites take about 0.2 s before any removal.
    co_await engine::WaitSeconds{kFrameSeconds};
  }
  if (destroyAuto) engine().Destroy(gameObject());
}

}  // namespace nibblewick
