// RemoteConfigParticipants.cpp
#include "config/participants/RemoteConfigParticipants.h"

#include "config/MyReflectionUtility.h"
#include "config/participants/RemoteConfigABTest.h"
#include "config/participants/RemoteConfigAdSetting.h"
#include "config/participants/RemoteConfigGameDefaultSettings.h"

namespace nibblewick::config {

void RegisterRemoteConfigParticipants() {
  Utility::RegisterType<RemoteConfigABTest, IRemoteConfig>("RemoteConfigABTest");
  // RemoteConfigAdSetting.cpp registers the same type under the same name from a static
  // initialiser; where both run, the later one just replaces the entry, so the name must stay
  // identical in both places.
  Utility::RegisterType<RemoteConfigAdSetting, IRemoteConfig>("RemoteConfigAdSetting");
  Utility::RegisterType<RemoteConfigGameDefaultSettings, IRemoteConfig>("RemoteConfigGameDefaultSettings");
}

}  // namespace nibblewick::config
