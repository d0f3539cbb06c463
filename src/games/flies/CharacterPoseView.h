// CharacterPoseView.h: the picture of the shooing character's animation states: arms down and
// a smile while idle; both arms waving, one arm waving, or one quick swipe, with a cross face,
// while shooing. Runs in LateUpdate, after the animator.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/MeshShape.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace nibblewick {

class CharacterPoseView : public engine::Component {
 public:
  CharacterPoseView() = default;
  CharacterPoseView(const CharacterPoseView&) = default;

  // Authored.
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Transform> leftArm;  // pivots at the shoulder; hangs along -Y
  engine::Ref<engine::Transform> rightArm;
  engine::Ref<engine::MeshShape> face;
  engine::Ref<engine::GameObject> smile;
  engine::Ref<engine::GameObject> frown;
  engine::Ref<engine::GameObject> brows;
  engine::Color calmFace;
  engine::Color crossFace;

 protected:
  void LateUpdate() override;

 private:
  void SetMood(bool cross);
};

}  // namespace nibblewick
