// DesktopServices.cpp: the desktop's save store (SQLite in the data dir) and HTTP client (libcurl).
#include "app/PlatformServices.h"
#include "platform/CurlHttpClient.h"
#include "platform/OpenPreferencesStore.h"

namespace nibblewick::app {

std::unique_ptr<engine::PreferencesStore> OpenGameStore(const std::string& dataDir) {
  return platform::OpenPreferencesStore(dataDir);
}

std::unique_ptr<engine::HttpClient> MakeHttpClient() { return std::make_unique<platform::CurlHttpClient>(); }

}  // namespace nibblewick::app
