// RemoteConfigABTest.cpp
#include "config/participants/RemoteConfigABTest.h"

#include "config/ServicePlatform.h"
#include "core/Constants.h"

namespace nibblewick {

void RemoteConfigABTest::BeforeRemoteConfigFetch(ConfigDictionary& dict) {
  // Until AfterRemoteConfigFetch overwrites it, readers of the variant get the default; the same
  // text goes into dict under the key that is read back later.
  Constants::AB_TEST_REMOTE_VALUE() = Constants::AB_TEST_DEFAULT_VALUE;
  dict[key] = Constants::AB_TEST_DEFAULT_VALUE;
}

void RemoteConfigABTest::AfterRemoteConfigFetch(ConfigDictionary&) {
  Constants::AB_TEST_REMOTE_VALUE() = ServicePlatform::Current().RemoteConfig().GetValue(key).StringValue();
}

}  // namespace nibblewick
