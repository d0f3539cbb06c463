// FlyBoostView.cpp
#include "games/flies/FlyBoostView.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/render/MeshShape.h"
#include "games/flies/FlyBehaviour.h"

namespace nibblewick {
namespace {

// Draws the halo and the trail of a boosted fly. LateUpdate ages the boost and records the
// follower's position, then ShowHalo works from the age and ShowTrail from the positions. When the
// boost is over or a link is missing, Hide resets both, so the next boost starts fresh, and the
// view switches itself off.
void SetAlpha(engine::GameObject& object, float alpha) {
  if (auto* shape = object.GetComponent<engine::MeshShape>()) shape->color.a = alpha;
}

}  // namespace

void FlyBoostView::VisitRefs(engine::RefVisitor& visit) { visit(fly, follower, halo, trail); }

void FlyBoostView::LateUpdate() {
  if (!fly || !follower || !fly->IsBoosted()) {
    Hide();
    SetEnabled(false);
    return;
  }
  // The first frame shows age 0, so the burst starts at its full scale.
  boostAge_ = boostAge_ < 0 ? 0 : boostAge_ + engine().Time().deltaTime;
  path_.push_front(follower->Position());
  // Four puffs reach back to index 12, so 13 positions are kept.
  if (path_.size() > trail.size() * kFramesApart + 1) path_.pop_back();
  ShowHalo();
  ShowTrail();
}

void FlyBoostView::Hide() {
  boostAge_ = -1;
  path_.clear();
  if (halo) halo->SetActive(false);
  for (const auto& puff : trail) {
    if (puff) puff->SetActive(false);
  }
}

// Bursts wide and bright, then settles to a glow that fades over the boost's last half second.
void FlyBoostView::ShowHalo() {
  engine::GameObject* ring = halo.Get();
  if (ring == nullptr) return;
  ring->SetActive(true);
  const float burst = engine::Clamp01(boostAge_ / kBurstSeconds);
  const float scale = kBurstScale + (kGlowScale - kBurstScale) * burst;
  ring->transform().SetLocalScale(engine::Vector3::One() * scale);
  const float ending = engine::Clamp01((FlyBehaviour::kTapBoostSeconds - boostAge_) / 0.5f);
  // Alpha is 0.85 at age 0 and 0.5 once the burst is over; at 1.75 seconds the ending halves it to
  // 0.25.
  SetAlpha(*ring, (0.85f - 0.35f * burst) * ending);
}

void FlyBoostView::ShowTrail() {
  for (std::size_t i = 0; i < trail.size(); ++i) {
    engine::GameObject* puff = trail[i].Get();
    if (puff == nullptr) continue;
    const std::size_t back = (i + 1) * kFramesApart;
    puff->SetActive(back < path_.size());
    if (back >= path_.size()) continue;
    puff->transform().SetPosition(path_[back]);
    // With four puffs fade runs 0.8, 0.6, 0.4, 0.2; the + 1 keeps the last one above zero.
    const float fade = 1.0f - static_cast<float>(i + 1) / static_cast<float>(trail.size() + 1);
    puff->transform().SetLocalScale(engine::Vector3::One() * (0.5f + 0.5f * fade));
    SetAlpha(*puff, 0.6f * fade);
  }
}

}  // namespace nibblewick
