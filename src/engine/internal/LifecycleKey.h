// LifecycleKey.h: the lifecycle driver's pass. Only Lifecycle can make one, so only it reaches
// the scene graph members that take one (hook calls, lifecycle flags, attaching and removing
// components); everything else goes through the public operations.
#pragma once

namespace nibblewick::engine {

class LifecycleKey {
  friend class Lifecycle;
  LifecycleKey() = default;
};

}  // namespace nibblewick::engine
