// ServicePlatform.cpp
#include "config/ServicePlatform.h"

#include <fstream>

namespace nibblewick {
namespace {

// Holds the bound run's platform in a run slot and ties the HTTP client, the remote-configuration
// client and the dependency checks to its lifetime. Current fills an empty slot with a local
// platform, so callers always get a usable reference. Poll drives the transfers each frame, while
// the checks run on threads that the destructor joins.
std::unique_ptr<ServicePlatform>& Installed() { return CurrentServicePlatform::Get(); }

ServicePlatformSettings WithStateFolder(ServicePlatformSettings settings) {
  // A data dir overrides a state folder that was already set; with an empty data dir the given
  // folder stays.
  if (!settings.dataDir.empty()) settings.remoteConfig.stateFolder = settings.dataDir / "remote-config";
  return settings;
}

bool CanWriteIn(const std::filesystem::path& folder) {
  std::error_code ec;
  // An existing folder is no error here, which is why ec is tested and not the return value.
  std::filesystem::create_directories(folder, ec);
  if (ec) return false;
  const auto probe = folder / ".write-check";
  // The temporary stream is closed at the end of this statement, so the probe file is no longer
  // open when it is removed.
  const bool written = static_cast<bool>(std::ofstream(probe) << "ok");
  std::filesystem::remove(probe, ec);
  return written;
}

}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
  return status == DependencyStatus::Available ? "Available" : "UnavailableStorage";
}

ServicePlatform::ServicePlatform(ServicePlatformSettings settings, std::unique_ptr<engine::HttpClient> http,
                                 config::RemoteConfigClient::Clock clock)
    : settings_(WithStateFolder(std::move(settings))),
      http_(std::move(http)),
      remoteConfig_(
          std::make_unique<config::RemoteConfigClient>(http_.get(), settings_.remoteConfig, std::move(clock))) {}

ServicePlatform::~ServicePlatform() {
  // Destroying a thread that is still joinable would end the process. Joining here also lets the
  // callbacks finish before the members go away.
  for (std::thread& check : checks_) check.join();
}

void ServicePlatform::Install(std::unique_ptr<ServicePlatform> platform) { Installed() = std::move(platform); }

ServicePlatform& ServicePlatform::Current() {
  if (!Installed()) Installed() = std::make_unique<ServicePlatform>(ServicePlatformSettings{}, nullptr);
  return *Installed();
}

void ServicePlatform::CheckDependenciesAsync(std::function<void(DependencyStatus)> done) {
  // The worker gets its own copy of the path and does not read settings_ from another thread. An
  // empty folder counts as available without touching the disk.
  const std::filesystem::path folder = settings_.remoteConfig.stateFolder;
  auto check = [folder, done = std::move(done)] {
    done(folder.empty() || CanWriteIn(folder) ? DependencyStatus::Available : DependencyStatus::UnavailableStorage);
  };
#if defined(__EMSCRIPTEN__)
  check();  // a page without shared memory has no second thread; the check takes microseconds
#else
  std::lock_guard lock(checksMutex_);
  checks_.emplace_back(std::move(check));
#endif
}

std::shared_ptr<const PlatformApp> ServicePlatform::DefaultInstance() const {
  auto app = std::make_shared<PlatformApp>();
  app->Options.ProjectId = settings_.projectId;
  return app;
}

void ServicePlatform::Poll() {
  // Transfers move first, so one that finishes in this frame reaches the client in the same frame.
  if (http_) http_->Poll();
  remoteConfig_->Poll();
}

}  // namespace nibblewick
