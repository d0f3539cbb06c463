// Transform.h: position, rotation and scale of a game object relative to its parent.
// Every game object has exactly one, created with it; world values are composed on demand.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/numbers/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneMemory.h"

namespace nibblewick::engine {

class Transform : public PassiveComponent {
 public:
  Transform() = default;
  // A copy hangs wherever its new owner does.
  Transform(const Transform& other)
      : PassiveComponent(other),
        localPosition_(other.localPosition_),
        localRotation_(other.localRotation_),
        localScale_(other.localScale_) {}
  Transform& operator=(const Transform&) = delete;
  // A detached copy of the same concrete kind (plain or rect), for Instantiate.
  virtual std::shared_ptr<Transform> CloneTransform() const { return MakeSceneObject<Transform>(*this); }
  // A fresh transform for a new child: rect children under rect parents, plain otherwise.
  virtual std::shared_ptr<Transform> MakeChildTransform() const { return MakeSceneObject<Transform>(); }

  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    NoteChanged();
  }
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q) {
    localRotation_ = q;
    NoteChanged();
  }
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) {
    localScale_ = s;
    NoteChanged();
  }
  Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

  Vector3 Position() const;
  void SetPosition(Vector3 world);
  Quaternion Rotation() const;
  void SetRotation(Quaternion world);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  // Product of the local scales up the hierarchy (exact without rotated non-uniform scales).
  Vector3 LossyScale() const;

  Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
  // Turns the object to face along direction (normalised here), keeping up as close to +Y as it can.
  void SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction)); }
  Vector3 Right() const { return Rotation() * Vector3::Right(); }
  Vector3 Up() const { return Rotation() * Vector3::Up(); }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  void Translate(Vector3 worldDelta) { SetPosition(Position() + worldDelta); }
  void LookAt(Vector3 worldTarget, Vector3 up = Vector3::Up());

  // Hierarchy, mirrored from the game object that owns the tree.
  Transform* Parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int ChildCount() const;
  Transform& GetChild(int index) const;
  // A descendant by slash-separated path of names ("Body/Head"); null when absent.
  Transform* Find(std::string_view path);

  // Asks the memory for the local pose and the stamps ahead of a walk reaching this transform;
  // a hint with no effect on behaviour.
  void PrefetchPose() const {
    __builtin_prefetch(&parent_);
    __builtin_prefetch(&subtreeChange_);
  }

  // Change stamps: every change of a local pose, a parent or an object's activity is stamped
  // with the current count. Whoever keeps something computed from the world poses under a
  // transform (the boxes a walk is planned on) takes a stamp when computing it, which moves the
  // count on, and asks ChangedSince with it before computing it again, instead of reading every
  // pose anew.
  static std::uint64_t TakeChangeStamp();
  // A local pose, parent or activity changed after `stamp` was taken on this transform, anywhere
  // below it or on one of its ancestors: a world pose under it or the activity of an object under
  // it may differ. Settings of the components (a collider's size) are not covered.
  bool ChangedSince(std::uint64_t stamp) const;

 private:
  friend class GameObject;  // keeps parent_ in step with its own parent

  // Stamps this transform and, as a change below them, its ancestors; `reparented` after a new
  // parent, whose chain may not carry the stamp yet.
  void NoteChanged(bool reparented = false);

  // The world queries walk up through parent_, next to the local values they compose: the
  // renderer asks every shape for them each frame, and the owners' cache lines stay cold.
  Transform* parent_ = nullptr;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::One();
  std::uint64_t ownChange_ = 0;      // count at the last change of this transform itself
  std::uint64_t subtreeChange_ = 0;  // the latest of this transform's and its descendants' counts
};

}  // namespace nibblewick::engine
