// Pimple.cpp
#include "games/bedroom/Pimple.h"

#include "engine/Engine.h"
#include "engine/flow/Tween.h"

namespace nibblewick {

void Pimple::Awake() {
  // Without a child PimpleGO stays null, and SetPimple then does nothing.
  if (gameObject().ChildCount() == 0) return;
  engine::GameObject& swelling = gameObject().Child(0);
  PimpleGO = engine::Ref<engine::GameObject>(&swelling);
  swelling.SetActive(false);
  swelling.transform().SetLocalPosition({0, 0.005f, 0});
}

void Pimple::SetPimple() {
  engine::GameObject* swelling = PimpleGO.Get();
  if (swelling == nullptr) return;
  engine::Transform& t = swelling->transform();
  // A second bite may come while the swelling still grows; the old tween would otherwise go on
  // setting the scale against the new one, which starts again from zero.
  engine().Tweens().KillTweensOf(t);
  t.SetLocalScale(engine::Vector3::Zero());
  swelling->SetActive(true);
  const float factor = engine().GetRandom().Range(kMinSwell, kMaxSwell);
  engine().Tweens().Scale(t, engine::Vector3::One() * factor, kGrowSeconds);
}

}  // namespace nibblewick
