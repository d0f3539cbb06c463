// TermiteView.h: the scene side of a termite: its transform, walking and eating animation and
// the eating dust. Instantiated from the termite template by the TermiteGameLogic.
#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RefVisitor.h"
#include "engine/scene/Transform.h"
#include "games/termite/TermiteState.h"

namespace nibblewick {

class TermiteView : public engine::Component {
 public:
  TermiteView() = default;
  TermiteView(const TermiteView&) = default;

  static constexpr float kDustHeight = 0.019f;  // world y the dust stays at, in units

  engine::Ref<engine::Transform> headRaycastPos;       // authoring aid only
  engine::Ref<engine::Transform> myTransform;          // set when the termite is created
  float raycastDistance = 0.05f;                       // authoring aid only
  engine::Ref<engine::Animator> animator;              // bool parameter "eat"
  engine::Ref<engine::ParticleSystem> particleSystem;  // eating particles
  engine::Ref<engine::Transform> dustParticles;        // first child of the particle system
  std::string currentActiveState;

  void SetState(TermiteState termiteState);
  void SetAnimationSpeed(float speed);

 protected:
  void Start() override;
  // After movement: pins the dust to the floor.
  void LateUpdate() override;
  // Also the dust's and the particle system's transforms, which LateUpdate reads on its way up
  // the termite's tree.
  void PrefetchFrameData() const override;
  void VisitRefs(engine::RefVisitor& visit) override;

 private:
  // The transforms LateUpdate walks, found at Start: addresses to ask the memory for ahead of the
  // walk, never read through (dustParticles and particleSystem are the links).
  const engine::Transform* dustPose_ = nullptr;
  const engine::Transform* particlePose_ = nullptr;
};

}  // namespace nibblewick
