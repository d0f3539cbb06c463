// CloneMap.h: the original-to-copy table of one Instantiate, which points a copy's Refs at the
// copied tree.
#pragma once

#include <unordered_map>

#include "engine/scene/RefVisitor.h"

namespace nibblewick::engine {

class CloneMap final : public RefVisitor {
 public:
  void Add(const Object& original, Object& copy) { copies_[&original] = &copy; }
  bool Contains(const Object& original) const { return copies_.contains(&original); }

 protected:
  // A target that was part of the copied tree becomes its copy; any other stays.
  Object* Replace(Object& target) override {
    auto it = copies_.find(&target);
    return it != copies_.end() ? it->second : &target;
  }

 private:
  std::unordered_map<const Object*, Object*> copies_;  // not owned
};

}  // namespace nibblewick::engine
