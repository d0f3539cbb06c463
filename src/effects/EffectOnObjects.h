// EffectOnObjects.h: base of the state effects that change a set of authored objects.
#pragma once

#include <utility>
#include <vector>

#include "effects/IExecute.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RefVisitor.h"

namespace nibblewick::StateChangeSystemUtility {

// The objects are weak references; unset or destroyed ones are skipped.
template <class Target>
struct EffectOnObjects : IExecute {
  void Execute() override {
    for (const auto& o : objsArray) {
      if (o) Apply(*o);
    }
  }
  // Hands the references to visit (see Component::VisitRefs).
  void VisitRefs(engine::RefVisitor& visit) { visit(objsArray); }

  std::vector<engine::Ref<Target>> objsArray;

 protected:
  EffectOnObjects() = default;
  explicit EffectOnObjects(std::vector<engine::Ref<Target>> objs) : objsArray(std::move(objs)) {}
  virtual void Apply(Target& target) = 0;
};

}  // namespace nibblewick::StateChangeSystemUtility
