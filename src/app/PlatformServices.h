// PlatformServices.h: the save store and the HTTP client of the platform the program is built
// for: the SQLite file and libcurl on the desktop (DesktopServices.cpp), the browser's storage and
// fetch on the web (web/WebServices.cpp). nibblewick_app compiles exactly one of the two.
#pragma once

#include <memory>
#include <string>

#include "engine/devices/HttpClient.h"
#include "engine/devices/PreferencesStore.h"

namespace nibblewick::app {

// The store the game runs on, never null: where the persistent one cannot be used it logs why
// and answers one in memory.
std::unique_ptr<engine::PreferencesStore> OpenGameStore(const std::string& dataDir);
std::unique_ptr<engine::HttpClient> MakeHttpClient();

}  // namespace nibblewick::app
