// ServicePlatform.h: the hosted service platform as the game sees it: the core client (its
// dependency check and its app object with the project options) and the service clients
// (remote configuration; analytics delivery). The app installs one built from the operator
// settings; without one, a local platform with no network serves (every fetch fails at once,
// the defaults hold). Poll() runs once per frame on the main thread.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "config/RemoteConfigClient.h"
#include "engine/context/RunSlot.h"
#include "engine/devices/HttpClient.h"

namespace nibblewick {

enum class DependencyStatus { Available, UnavailableStorage };
std::string_view DependencyStatusName(DependencyStatus status);

// The platform's default app object, published once the dependency check succeeded.
struct PlatformApp {
  struct AppOptions {
    std::string ProjectId;
  };
  AppOptions Options;
};

struct ServicePlatformSettings {
  std::string projectId = "nibblewick-local";
  std::filesystem::path dataDir;                // empty: nothing is kept across launches
  config::RemoteConfigConnection remoteConfig;  // stateFolder is set from dataDir
  double platformWaitSeconds = 10;              // how long the fetch routine waits for the check
};

class ServicePlatform {
 public:
  // http may be null: no network.
  ServicePlatform(ServicePlatformSettings settings, std::unique_ptr<engine::HttpClient> http,
                  config::RemoteConfigClient::Clock clock = {});
  ~ServicePlatform();  // waits for running dependency checks
  ServicePlatform(const ServicePlatform&) = delete;
  ServicePlatform& operator=(const ServicePlatform&) = delete;

  // Replaces the bound run's platform (null: back to the local one).
  static void Install(std::unique_ptr<ServicePlatform> platform);
  // The bound run's platform; a local one without network when none was installed.
  static ServicePlatform& Current();

  // Checks on a worker thread that the platform can work (its folder in the data dir can be
  // written); done is called on that thread with the status. The web build, which has no
  // threads, checks inline and calls done before returning.
  void CheckDependenciesAsync(std::function<void(DependencyStatus)> done);
  std::shared_ptr<const PlatformApp> DefaultInstance() const;

  config::RemoteConfigClient& RemoteConfig() { return *remoteConfig_; }
  engine::HttpClient* Http() { return http_.get(); }
  const ServicePlatformSettings& Settings() const { return settings_; }

  // Moves the network transfers and the clients waiting on them on.
  void Poll();

 private:
  ServicePlatformSettings settings_;
  std::unique_ptr<engine::HttpClient> http_;
  std::unique_ptr<config::RemoteConfigClient> remoteConfig_;
  std::mutex checksMutex_;
  std::vector<std::thread> checks_;
};

// The platform of the run whose game context is bound; null until installed or first used.
using CurrentServicePlatform = engine::RunSlot<std::unique_ptr<ServicePlatform>>;

}  // namespace nibblewick
