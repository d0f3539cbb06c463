// FlyBoostView.h: the picture of a fly's tap boost, so a tap on a fly shows: a bright halo bursts
// round the fly at the tap and glows on it while it flies faster, and a trail of fading puffs
// follows it until the boost ends. Runs in LateUpdate, after the fly has moved, and only while a
// boost shows: its fly enables it at the tap and it disables itself once the picture is hidden,
// so that the frames of a swarm do not visit every fly's view to find it idle.
#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "engine/numbers/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RefVisitor.h"
#include "engine/scene/Transform.h"

namespace nibblewick {

class FlyBehaviour;

class FlyBoostView : public engine::Component {
 public:
  static constexpr float kBurstSeconds = 0.35f;   // the halo's burst at the tap
  static constexpr float kBurstScale = 3.0f;      // of the halo at the tap, settling to kGlowScale
  static constexpr float kGlowScale = 1.4f;       // while the boost lasts
  static constexpr std::size_t kFramesApart = 3;  // between two puffs of the trail

  FlyBoostView() = default;
  FlyBoostView(const FlyBoostView&) = default;

  // Authored.
  engine::Ref<FlyBehaviour> fly;
  engine::Ref<engine::Transform> follower;             // the moving fly
  engine::Ref<engine::GameObject> halo;                // under the follower, hidden unless boosted
  std::vector<engine::Ref<engine::GameObject>> trail;  // placed in the world, nearest first

  // Seconds since the running boost began; negative when none runs.
  float BoostAge() const { return boostAge_; }

 protected:
  void LateUpdate() override;
  void VisitRefs(engine::RefVisitor& visit) override;

 private:
  void Hide();
  void ShowHalo();
  void ShowTrail();

  float boostAge_ = -1;
  std::deque<engine::Vector3> path_;  // the follower's last world positions, newest first
};

}  // namespace nibblewick
