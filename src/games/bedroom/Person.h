// Person.h: the person asleep on the bed: the spots insects bite, handed out in a shuffled
// order that all insects share, and the random turning between lying poses, each of which
// slides the person sideways. A component of the bug and mosquito scenes.
#pragma once

#include <vector>

#include "effects/AnimationData.h"
#include "engine/animation/Animator.h"
#include "engine/flow/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RefVisitor.h"
#include "engine/scene/Transform.h"
#include "games/bedroom/Pimple.h"

namespace nibblewick {

class Person : public engine::Component {
 public:
  Person() = default;
  Person(const Person&) = default;

  static constexpr float kSlideSeconds = 4;   // duration of the sideways slide of a turn
  static constexpr float kSideOffset = 0.3f;  // local x of MainT on either side, units

  engine::Ref<AnimationData> animationHandler;    // authored: holds the turning
  std::vector<engine::Ref<Pimple>> list_Pimples;  // authored spots; shuffled at the first start
  engine::Ref<engine::Animator> anim;             // the person's controller, found at start
  int pCount = -1;                                // index of the last spot handed out
  engine::Ref<engine::Transform> MainT;           // authored: slides sideways with each turn

  // The next spot of the shuffled order, cyclically; null when the person has none.
  Pimple* GetPimplePosition();
  // Slides MainT towards the side of state over 4 s.
  void OnAnimationPlay(const AnimationHandler::State& state);
  // Shows the swellings of the first min(pimple, spots) spots.
  void SetOfflinePimple(int pimple);
  // Turns the person once (the handler's next state).
  void PlayANimt();
  int SpotCount() const { return static_cast<int>(list_Pimples.size()); }

 protected:
  void Start() override;
  void OnDestroy() override;
  void VisitRefs(engine::RefVisitor& visit) override;

 private:
  void Shuffle();

  engine::ListenerToken playToken_ = 0;
};

}  // namespace nibblewick
