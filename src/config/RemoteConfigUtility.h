// RemoteConfigUtility.h: the start-up fetch of remote values. Init() starts the platform's
// dependency check once per run; the routine of a fresh instance discovers the
// participants, registers their defaults, fetches, activates and hands over, polling the
// platform's tasks once per frame. The loading scene runs it and waits for IsDone.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/IRemoteConfig.h"
#include "config/ServicePlatform.h"
#include "engine/flow/Routine.h"

namespace nibblewick::Utility {

class RemoteConfigUtility {
 public:
  RemoteConfigUtility() = default;

  // Starts the dependency check unless the app object is already there.
  static void Init();
  // The fetch routine of this instance; run it once and wait for its end.
  engine::Routine InitializeRemoteConfig();

  // The app object is present (the dependency check succeeded). Any thread.
  static bool IsPlatformInitialized();
  // True once an activation completed in the bound run.
  static bool IsRemoteConfigUpdated();
  bool IsDone = false;  // false while the routine runs

  std::vector<std::shared_ptr<IRemoteConfig>> configs;  // discovered by this instance, in order
  std::vector<std::string> configNames;                 // their type names, same order

  // Back to a fresh run: no app object, nothing activated. Tests only.
  static void ResetClassState();

 private:
  static void InitializePlatform();
  void DiscoverParticipants();
  engine::Routine WaitForPlatform();
  std::shared_ptr<config::RemoteTask> RegisterDefaults(config::RemoteConfigClient& client);
  engine::Routine FetchAndActivate(config::RemoteConfigClient& client);
  void ListKeys(const config::RemoteConfigClient& client) const;
  void HandOver();
  static std::shared_ptr<const PlatformApp> LoadApp();
};

}  // namespace nibblewick::Utility
