// PlatformHttpClient.h: the HTTP client of the platform the program is built for, linked in
// with it: libcurl on the desktop (CurlHttpClient.cpp), the browser's fetch in the web build
// (web/FetchHttpClient.cpp).
#pragma once

#include <memory>

#include "engine/devices/HttpClient.h"

namespace nibblewick::platform {

std::unique_ptr<engine::HttpClient> MakePlatformHttpClient();

}  // namespace nibblewick::platform
