// OpenWebPreferencesStore.h: how the web build gets the store the game runs on: the save in the
// browser's localStorage when the browser lets the page keep one, otherwise (after one logged
// error that says why) a store in memory, which tries the browser's storage again during play.
#pragma once

#include <memory>
#include <string>

#include "platform/FallbackPreferencesStore.h"

namespace nibblewick::platform {

// Never throws; item is the localStorage item of the save.
std::unique_ptr<FallbackPreferencesStore> OpenWebPreferencesStore(const std::string& item);

}  // namespace nibblewick::platform
