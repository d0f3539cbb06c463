// PlatformReadiness.h: one run's progress of the start-up fetch: the app object the platform's
// dependency check hands over (from its own thread), and whether an activation completed.
#pragma once

#include <memory>
#include <mutex>

#include "config/ServicePlatform.h"
#include "engine/context/RunSlot.h"

namespace nibblewick {

struct PlatformReadiness {
  // Written once by the dependency check's thread, read by the main thread every frame (a
  // mutex, not std::atomic<std::shared_ptr>, which the WebAssembly toolchain's library lacks).
  std::mutex appMutex;
  std::shared_ptr<const PlatformApp> app;  // guarded by appMutex; null until the check succeeds
  bool remoteConfigUpdated = false;        // an activation completed in this run
};

using CurrentPlatformReadiness = engine::RunSlot<PlatformReadiness>;

}  // namespace nibblewick
