// RemoteConfigUtility.cpp: the fetch routine over the bound run's platform and readiness.
#include "config/RemoteConfigUtility.h"

#include <chrono>

#include <fmt/format.h>

#include "config/MyReflectionUtility.h"
#include "config/PlatformReadiness.h"
#include "engine/diagnostics/Log.h"

namespace nibblewick::Utility {
namespace {

// Drives the start-up sequence as a coroutine that is resumed by the frame loop. A worker thread
// publishes the app object into the run's PlatformReadiness, and WaitForPlatform watches for it up
// to a time limit. Participants then add their defaults, the client fetches and activates, and
// each participant is called again at the end. A missing platform or a failed fetch only skips
// steps: the key listing, the hand-over and IsDone still follow.
constexpr std::int64_t kMinimumFetchIntervalMs = 10'000;
constexpr std::size_t kLongestListedValue = 2000;  // characters of a value in the key listing

// Sizes are in bytes: a value of 2500 bytes is logged as its first 2000 bytes followed by "...
// (2500 bytes)".
std::string ListedValue(const std::string& value) {
  if (value.size() <= kLongestListedValue) return value;
  return fmt::format("{}... ({} bytes)", value.substr(0, kLongestListedValue), value.size());
}

// A participant's failure must not keep the loading screen up: it is logged and the others go on.
template <class Hook>
void CallHook(const std::string& name, const char* hookName, Hook&& hook) {
  try {
    hook();
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("{}.{} failed: {}", name, hookName, e.what()));
  }
}

void StoreApp(PlatformReadiness& readiness, std::shared_ptr<const PlatformApp> app) {
  // The dependency check calls this from its own thread while the main thread may be reading the
  // pointer in LoadApp.
  std::lock_guard lock(readiness.appMutex);
  readiness.app = std::move(app);
}

}  // namespace

void RemoteConfigUtility::Init() {
  if (IsPlatformInitialized()) {
    engine::Log::Info("InitializeRemoteConfig : Already initilized");
    return;
  }
  engine::Log::Info("InitializeRemoteConfig : Init");
  InitializePlatform();
}

void RemoteConfigUtility::InitializePlatform() {
  // The check's thread has no run bound: it is handed this run's readiness, which outlives the
  // platform (whose end waits for the check), also unbound, where it is created first.
  PlatformReadiness& readiness = CurrentPlatformReadiness::Get();
  ServicePlatform& platform = ServicePlatform::Current();
  // Built here and captured by the callback, so the worker only has to publish a finished object
  // and does not need the platform for it.
  auto defaultApp = platform.DefaultInstance();
  platform.CheckDependenciesAsync([defaultApp, &readiness](DependencyStatus status) {
    // On failure the app stays null, so a waiting routine is not told early; it runs to the end of
    // its time limit.
    if (status != DependencyStatus::Available) {
      engine::Log::Error(fmt::format("Could not resolve all platform dependencies: {}", DependencyStatusName(status)));
      return;
    }
    StoreApp(readiness, defaultApp);
  });
}

std::shared_ptr<const PlatformApp> RemoteConfigUtility::LoadApp() {
  PlatformReadiness& readiness = CurrentPlatformReadiness::Get();
  std::lock_guard lock(readiness.appMutex);
  // The pointer is copied while the lock is held, so the caller's app object stays alive even if
  // the slot is cleared afterwards.
  return readiness.app;
}

bool RemoteConfigUtility::IsPlatformInitialized() { return LoadApp() != nullptr; }

bool RemoteConfigUtility::IsRemoteConfigUpdated() { return CurrentPlatformReadiness::Get().remoteConfigUpdated; }

void RemoteConfigUtility::ResetClassState() {
  PlatformReadiness& readiness = CurrentPlatformReadiness::Get();
  // With the app pointer back to null, a later Init starts a new dependency check.
  readiness.remoteConfigUpdated = false;
  StoreApp(readiness, nullptr);
}

// NOTE: the wait conditions capture plain pointers (the tasks stay owned by the routine's locals):
// g++ 12 destroys non-trivial captures of a lambda inside a co_await expression twice.
engine::Routine RemoteConfigUtility::InitializeRemoteConfig() {
  IsDone = false;
  DiscoverParticipants();
  co_await WaitForPlatform();
  // This reference is held across many frames, so the run's platform must not be replaced until
  // the routine has ended.
  config::RemoteConfigClient& client = ServicePlatform::Current().RemoteConfig();
  // Read once, so that the log line and the later choice to fetch rest on the same answer, even if
  // the check finishes in between.
  const auto platformApp = LoadApp();
  if (platformApp) engine::Log::Info("Platform ProjectId : " + platformApp->Options.ProjectId);
  // A time-out of 0 leaves the connection's own time-out in force.
  auto settings = client.SetConfigSettingsAsync({kMinimumFetchIntervalMs, 0});
  co_await engine::WaitUntil{[task = settings.get()] { return task->IsCompleted(); }};
  engine::Log::Info("InitializeRemoteConfig -5");
  // Comes before the fetch because the client compares arriving object flags with the registered
  // defaults.
  auto defaults = RegisterDefaults(client);
  co_await engine::WaitUntil{[task = defaults.get()] { return task->IsCompleted(); }};
  // Without an app object no request is made, but defaults and values activated in an earlier
  // launch can still be read from the client.
  if (platformApp) {
    co_await FetchAndActivate(client);
  } else {
    engine::Log::Info("Game Continue With local value");
  }
  ListKeys(client);
  HandOver();
  co_await engine::NextFrame();
  IsDone = true;
}

void RemoteConfigUtility::DiscoverParticipants() {
  for (const TypeDescriptor* type : MyReflectionUtility::GetClassWithBaseOptions(typeid(IRemoteConfig), true)) {
    try {
      // If creating the instance throws, neither list has grown, so configs[i] and configNames[i]
      // keep belonging together.
      configs.push_back(MyReflectionUtility::CreateInstance<IRemoteConfig>(*type));
      configNames.push_back(type->name);
      engine::Log::Info(type->name);
    } catch (const std::exception& e) {
      engine::Log::Error(fmt::format("remote config: participant {} left out: {}", type->name, e.what()));
    }
  }
}

engine::Routine RemoteConfigUtility::WaitForPlatform() {
  const double waitSeconds = ServicePlatform::Current().Settings().platformWaitSeconds;
  // The steady clock keeps the limit correct when the system time is changed during the wait.
  const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::duration<double>(waitSeconds);
  co_await engine::WaitUntil{
      [giveUpAt] { return IsPlatformInitialized() || std::chrono::steady_clock::now() >= giveUpAt; }};
  // The wait ends for either of two reasons, so readiness is asked again to tell success from the
  // time limit.
  if (!IsPlatformInitialized()) {
    engine::Log::Error(fmt::format(
        "remote config: the platform is not ready after {} s; the game goes on with local values", waitSeconds));
  }
}

std::shared_ptr<config::RemoteTask> RemoteConfigUtility::RegisterDefaults(config::RemoteConfigClient& client) {
  ConfigDictionary defaults{{"project_type", "localValue"}};
  for (std::size_t i = 0; i < configs.size(); ++i) {
    // Participants are called in discovery order with the same dictionary, which already holds the
    // project_type entry. One that throws is logged and the loop goes on.
    CallHook(configNames[i], "BeforeRemoteConfigFetch", [&] { configs[i]->BeforeRemoteConfigFetch(defaults); });
  }
  return client.SetDefaultsAsync(std::move(defaults));
}

engine::Routine RemoteConfigUtility::FetchAndActivate(config::RemoteConfigClient& client) {
  auto fetch = client.FetchAsync();
  co_await engine::WaitUntil{[task = fetch.get()] { return task->IsCompleted(); }};
  // Success also covers a fetch answered from the kept set within the minimum interval, so
  // activation is tried then too.
  if (fetch->IsFaulted() || client.GetLastFetchStatus() != config::LastFetchStatus::Success) {
    engine::Log::Info("Game Continue With local value");
    co_return;
  }
  auto activation = client.ActivateAsync();
  co_await engine::WaitUntil{[task = activation.get()] { return task->IsCompleted(); }};
  if (activation->IsFaulted()) {
    engine::Log::Error("remote config: activation failed; the values in force stay");
    engine::Log::Info("Game Continue With local value");
    co_return;
  }
  // Set whenever activation completes, also when it answered false because the fetched set was
  // already in force. The log line below goes by that answer instead.
  CurrentPlatformReadiness::Get().remoteConfigUpdated = true;
  engine::Log::Info(activation->result ? "Game Continue With Remote value" : "Game Continue With local value");
}

void RemoteConfigUtility::ListKeys(const config::RemoteConfigClient& client) const {
  for (const std::string& key : client.Keys()) {
    engine::Log::Info(key + " ==> " + ListedValue(client.GetValue(key).StringValue()));
  }
}

void RemoteConfigUtility::HandOver() {
  for (std::size_t i = 0; i < configs.size(); ++i) {
    // Each participant gets a new, empty dictionary, so nothing passes from one to the next,
    // unlike the shared one in RegisterDefaults.
    ConfigDictionary fresh;
    CallHook(configNames[i], "AfterRemoteConfigFetch", [&] { configs[i]->AfterRemoteConfigFetch(fresh); });
  }
}

}  // namespace nibblewick::Utility
