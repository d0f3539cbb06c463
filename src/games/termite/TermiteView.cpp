// TermiteView.cpp: the termite's animation and dust for each state.
#include "games/termite/TermiteView.h"

#include "engine/scene/GameObject.h"

namespace nibblewick {

// Turns a termite's state into what the scene shows: a readable name, the animator's "eat" flag
// and running or stopped particles. Start finds the dust's transform, which LateUpdate then holds
// at a fixed height while the termite moves. A missing animator, particle system or dust link
// skips only the work that needs it.
std::string_view TermiteStateName(TermiteState state) {
  switch (state) {
    case TermiteState::Idle_No_Target: return "Idle_No_Target";
    case TermiteState::Moving_Towards_Target: return "Moving_Towards_Target";
    case TermiteState::Eating_Target: return "Eating_Target";
    case TermiteState::Ready_For_Next: return "Ready_For_Next";
    case TermiteState::No_target_Left: return "No_target_Left";
    case TermiteState::Moving_Towards_Idle_Point: return "Moving_Towards_Idle_Point";
    case TermiteState::Idle: return "Idle";
  }
  // Reached only by a value outside the enumerators, such as 7 cast to the enum.
  return "Idle";
}

void TermiteView::Start() {
  if (particleSystem) {
    if (particleSystem->transform().ChildCount() > 0) {
      dustParticles = engine::Ref<engine::Transform>(&particleSystem->transform().GetChild(0));
    }
    particleSystem->Stop(true);
    particlePose_ = &particleSystem->transform();
  }
  // Taken after the child lookup above, so it matches the link LateUpdate follows; null when there
  // is no dust.
  dustPose_ = dustParticles.Get();
}

// Each transform is asked for with the counts before it, which its links read first to see that
// it still exists.
void TermiteView::PrefetchFrameData() const {
  Component::PrefetchFrameData();
  for (const engine::Transform* pose : {dustPose_, particlePose_}) {
    if (pose == nullptr) continue;
    __builtin_prefetch(reinterpret_cast<const char*>(pose) - sizeof(void*) * 2);
    pose->Prefetch();
  }
}

void TermiteView::LateUpdate() {
  if (!dustParticles) return;
  engine::Vector3 p = dustParticles->Position();
  // Only the world height is replaced; x and z stay as the termite's movement left them, so the
  // dust still follows it.
  p.y = kDustHeight;
  dustParticles->SetPosition(p);
}

void TermiteView::SetState(TermiteState termiteState) {
  currentActiveState = TermiteStateName(termiteState);  // into the capacity it has: no allocation per change
  const bool eating = termiteState == TermiteState::Eating_Target;
  if (animator) animator->SetBool("eat", eating);
  // The name and the animation are already updated here, so a termite without particles still
  // changes state.
  if (!particleSystem) return;
  if (eating) {
    particleSystem->Play(true);
  } else if (termiteState == TermiteState::Idle) {
    particleSystem->Play(false);
  } else {
    particleSystem->Stop(true);
  }
}

void TermiteView::SetAnimationSpeed(float speed) {
  if (animator) animator->SetSpeed(speed);
}

void TermiteView::VisitRefs(engine::RefVisitor& visit) {
  visit(headRaycastPos, myTransform, animator, particleSystem, dustParticles);
}

}  // namespace nibblewick
