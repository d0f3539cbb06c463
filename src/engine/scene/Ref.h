// Ref.h: the weak reference every cross-object link uses. Objects are owned by their scene,
// parent or game object; a Ref answers whether its target still exists and yields null once the
// target is destroyed.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/internal/RefCopyLog.h"

namespace nibblewick::engine {

// Base of everything a Ref can point at (game objects and components).
class Object : public std::enable_shared_from_this<Object> {
 public:
  virtual ~Object() = default;

 protected:
  Object() = default;
  // Copies (for Instantiate) start a new identity: no Ref to the original follows the copy (the
  // base's copy constructor leaves the weak self-pointer empty).
  Object(const Object& other) : std::enable_shared_from_this<Object>(other) {}
  Object& operator=(const Object&) { return *this; }
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  // Refers to an object owned through a shared_ptr (every live scene object is); a Ref to an
  // object that nothing owns yet, such as one still under construction, is null.
  Ref(T* target) {
    if (target == nullptr) return;
    if (auto owner = target->weak_from_this().lock()) {
      ptr_ = std::shared_ptr<T>(owner, target);
      target_ = target;
    }
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : ptr_(other.Weak()), target_(other.target_) {}
#ifndef NDEBUG
  // Debug builds report copies to the active RefCopyLog (Instantiate's check); same semantics.
  Ref(const Ref& other) : ptr_(other.ptr_), target_(other.target_) { RefCopyLog::Copied(this, &Target); }
  Ref(Ref&& other) noexcept : ptr_(std::move(other.ptr_)), target_(other.target_) { RefCopyLog::Copied(this, &Target); }
  Ref& operator=(const Ref& other) {
    ptr_ = other.ptr_;
    target_ = other.target_;
    RefCopyLog::Copied(this, &Target);
    return *this;
  }
  Ref& operator=(Ref&& other) noexcept {
    ptr_ = std::move(other.ptr_);
    target_ = other.target_;
    RefCopyLog::Copied(this, &Target);
    return *this;
  }
  ~Ref() { RefCopyLog::Destroyed(this); }
#endif

  // Null once the target is destroyed. Scene objects live and die on the main thread, so a
  // target not yet expired stays there while the caller uses it: no count is taken.
  T* Get() const { return ptr_.expired() ? nullptr : target_; }
  bool IsAlive() const { return !ptr_.expired(); }
  explicit operator bool() const { return IsAlive(); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  void Reset() {
    ptr_.reset();
    target_ = nullptr;
  }

  // Same target (both null counts as the same).
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Get() == other.Get();
  }
  bool operator==(std::nullptr_t) const { return !IsAlive(); }

  const std::weak_ptr<T>& Weak() const { return ptr_; }

 private:
  template <class U>
  friend class Ref;
#ifndef NDEBUG
  static std::weak_ptr<const void> Target(const void* self) { return static_cast<const Ref*>(self)->ptr_; }
#endif

  std::weak_ptr<T> ptr_;
  T* target_ = nullptr;  // what ptr_ points at, read only while ptr_ has not expired
};

// Casts a Ref to a derived type; null when the target is not a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
  return Ref<U>(dynamic_cast<U*>(ref.Get()));
}

}  // namespace nibblewick::engine
