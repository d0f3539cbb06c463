// RefVisitor.h: walks the Ref fields a component lists in Component::VisitRefs, so that one
// listing serves every pass over them (Instantiate's remap into the copied tree, its debug check).
#pragma once

#include <vector>

#include "engine/scene/Ref.h"

namespace nibblewick::engine {

class RefVisitor {
 public:
  // Visits each field: a Ref, or a vector of Refs.
  template <class... Fields>
  void operator()(Fields&... fields) {
    (Visit(fields), ...);
  }

 protected:
  RefVisitor() = default;
  RefVisitor(const RefVisitor&) = default;
  RefVisitor& operator=(const RefVisitor&) = default;
  ~RefVisitor() = default;

  // The object a Ref to target should point at from now on; target itself keeps the Ref. Not
  // called for null Refs.
  virtual Object* Replace(Object& target) = 0;

 private:
  template <class T>
  void Visit(Ref<T>& ref) {
    T* target = ref.Get();
    if (target == nullptr) return;
    Object* replacement = Replace(*target);
    if (replacement != static_cast<Object*>(target)) ref = Ref<T>(dynamic_cast<T*>(replacement));
  }
  template <class T>
  void Visit(std::vector<Ref<T>>& refs) {
    for (Ref<T>& ref : refs) Visit(ref);
  }
};

}  // namespace nibblewick::engine
