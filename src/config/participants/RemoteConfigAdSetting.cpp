// RemoteConfigAdSetting.cpp: only its registration.
#include "config/participants/RemoteConfigAdSetting.h"

#include "config/MyReflectionUtility.h"

namespace nibblewick {
namespace {

[[maybe_unused]] const bool registered =
    Utility::RegisterType<RemoteConfigAdSetting, IRemoteConfig>("RemoteConfigAdSetting");

}  // namespace
}  // namespace nibblewick
