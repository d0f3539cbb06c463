// Transform.cpp: world pose composed through the parent chain.
#include "engine/scene/Transform.h"

#include <atomic>

#include "engine/diagnostics/Errors.h"
#include "engine/scene/GameObject.h"

namespace nibblewick::engine {

// Converts between local and world pose by walking the parent chain on each call; no world value
// is cached, so a change to an ancestor shows in the next query. The world setters convert into
// the parent's space and store only the local value. Reparenting and child access go through the
// game object, which owns the tree.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  gameObject().SetParent(parent != nullptr ? &parent->gameObject() : nullptr, worldPositionStays);
}

// Every query walks the parent chain once: each level applies its local scale, rotation and
// position in turn (the exact composition, also for rotated non-uniform scales).
Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 v = local;
  for (const Transform* t = this; t != nullptr; t = t->Parent()) {
    v = t->localPosition_ + t->localRotation_ * Vector3::Scale(t->localScale_, v);
  }
  return v;
}

// Recurses up to the root first, then undoes each level in the reverse of TransformPoint's order:
// position, rotation, scale. Under an unrotated root at x 10 with scale 2, a child's world x of 16
// becomes (16 - 10) / 2 = 3 in the root's space.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Transform* parent = Parent();
  const Vector3 inParent = parent == nullptr ? world : parent->InverseTransformPoint(world);
  const Vector3 d = localRotation_.Inverse() * (inParent - localPosition_);
  // A zero scale flattens its axis and cannot be undone, so that axis yields 0 instead of infinity
  // or NaN.
  auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
  return {div(d.x, localScale_.x), div(d.y, localScale_.y), div(d.z, localScale_.z)};
}

Vector3 Transform::Position() const {
  const Transform* parent = Parent();
  return parent == nullptr ? localPosition_ : parent->TransformPoint(localPosition_);
}

void Transform::SetPosition(Vector3 world) {
  const Transform* parent = Parent();
  SetLocalPosition(parent == nullptr ? world : parent->InverseTransformPoint(world));
}

Quaternion Transform::Rotation() const {
  Quaternion q = localRotation_;
  // Ancestors multiply on the left because the child's own rotation applies first.
  for (const Transform* t = Parent(); t != nullptr; t = t->Parent()) q = t->localRotation_ * q;
  return q;
}

void Transform::SetRotation(Quaternion world) {
  const Transform* parent = Parent();
  SetLocalRotation(parent == nullptr ? world : parent->Rotation().Inverse() * world);
}

Vector3 Transform::LossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* t = Parent(); t != nullptr; t = t->Parent()) s = Vector3::Scale(t->localScale_, s);
  return s;
}

void Transform::LookAt(Vector3 worldTarget, Vector3 up) {
  SetRotation(Quaternion::LookRotation(worldTarget - Position(), up));
}

namespace {

// One count for every engine: stamps are only compared with earlier ones of the same tree, and
// tests may run engines on several threads.
std::atomic<std::uint64_t> changeCount{1};

}  // namespace

std::uint64_t Transform::TakeChangeStamp() { return changeCount.fetch_add(1, std::memory_order_relaxed); }

// Between two stamps taken, a transform's chain is stamped once: an ancestor already carrying the
// current count has its own ancestors stamped too (only a new parent breaks that, hence
// `reparented`). Creatures moving every frame so touch only themselves.
void Transform::NoteChanged(bool reparented) {
  const std::uint64_t now = changeCount.load(std::memory_order_relaxed);
  ownChange_ = now;
  for (Transform* t = this; t != nullptr; t = t->parent_) {
    if (t->subtreeChange_ == now && !(reparented && t == this)) break;
    t->subtreeChange_ = now;
  }
}

bool Transform::ChangedSince(std::uint64_t stamp) const {
  if (subtreeChange_ > stamp) return true;
  for (const Transform* t = parent_; t != nullptr; t = t->parent_) {
    if (t->ownChange_ > stamp) return true;
  }
  return false;
}

int Transform::ChildCount() const { return gameObject().ChildCount(); }

Transform& Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) throw ArgumentError("child index out of range");
  return gameObject().Child(index).transform();
}

// Matches one path segment per level against the direct children and takes the first of that name,
// without going back to try a namesake if a later segment fails. An empty path returns this
// transform.
Transform* Transform::Find(std::string_view path) {
  Transform* at = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    Transform* next = nullptr;
    for (int i = 0; i < at->ChildCount() && next == nullptr; ++i) {
      if (at->GetChild(i).gameObject().Name() == name) next = &at->GetChild(i);
    }
    if (next == nullptr) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return at;
}

}  // namespace nibblewick::engine
