// WebServices.cpp: the web build's save store (one localStorage item) and HTTP client.
#include "app/PlatformServices.h"
#include "platform/web/FetchHttpClient.h"
#include "platform/web/LocalStoragePreferencesStore.h"
#include "platform/web/OpenWebPreferencesStore.h"

namespace nibblewick::app {

std::unique_ptr<engine::PreferencesStore> OpenGameStore(const std::string&) {
  return platform::OpenWebPreferencesStore(platform::LocalStoragePreferencesStore::kItem);
}

std::unique_ptr<engine::HttpClient> MakeHttpClient() { return std::make_unique<platform::FetchHttpClient>(); }

}  // namespace nibblewick::app
