// Person.cpp
#include "games/bedroom/Person.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/flow/Tween.h"
#include "engine/scene/GameObject.h"

namespace nibblewick {

using StateType = AnimationHandler::StateType;

void Person::Start() {
  anim = engine::Ref<engine::Animator>(gameObject().GetComponentInChildren<engine::Animator>(true));
  // Spots are handed out and shown in list order, so shuffling here is what varies them between
  // levels.
  Shuffle();
  if (AnimationData* data = animationHandler.Get()) {
    data->animationHandler.RandomPlay();
    playToken_ =
        data->animationHandler.onAnimationPlay.Add([this](const AnimationHandler::State& s) { OnAnimationPlay(s); });
  }
}

void Person::OnDestroy() {
  // The listener holds a bare pointer to this person, so it must go before the person does.
  if (AnimationData* data = animationHandler.Get()) data->animationHandler.onAnimationPlay.Remove(playToken_);
}

// Swaps each place with one drawn from itself or the places after it, so every spot stays in the
// list exactly once.
void Person::Shuffle() {
  const int count = SpotCount();
  for (int i = 0; i < count; ++i) {
    const int j = engine().GetRandom().Range(i, count);
    std::swap(list_Pimples[static_cast<std::size_t>(i)], list_Pimples[static_cast<std::size_t>(j)]);
  }
}

Pimple* Person::GetPimplePosition() {
  if (list_Pimples.empty()) return nullptr;
  // Steps before reading and wraps at the end: with 12 spots, 11 is followed by 0. Each spot
  // therefore comes up once per round.
  pCount = pCount + 1 >= SpotCount() ? 0 : pCount + 1;
  return list_Pimples[static_cast<std::size_t>(pCount)].Get();
}

// The target x is absolute, not added to the current one, so repeated turns to one side do not
// drift; any state but Left and Right goes back to 0.
void Person::OnAnimationPlay(const AnimationHandler::State& state) {
  engine::Transform* main = MainT.Get();
  if (main == nullptr) return;
  float x = 0;
  if (state.stateType == StateType::Left) x = -kSideOffset;
  if (state.stateType == StateType::Right) x = kSideOffset;
  engine::Vector3 to = main->LocalPosition();
  to.x = x;
  // A slide still running would pull towards its old target against the new one.
  engine().Tweens().KillTweensOf(*main);
  engine().Tweens().LocalMove(*main, to, kSlideSeconds).SetEase(engine::Ease::Linear);
}

void Person::SetOfflinePimple(int pimple) {
  // A count above the number of spots is capped, so 13 with 12 spots shows 12; zero or less shows
  // none.
  const int shown = std::min(pimple, SpotCount());
  for (int i = 0; i < shown; ++i) {
    if (Pimple* p = list_Pimples[static_cast<std::size_t>(i)].Get()) p->SetPimple();
  }
}

void Person::PlayANimt() {
  if (AnimationData* data = animationHandler.Get()) data->animationHandler.RandomPlay();
}

void Person::VisitRefs(engine::RefVisitor& visit) { visit(animationHandler, list_Pimples, anim, MainT); }

}  // namespace nibblewick
