// RemoteConfigABTest.h: carries the A/B variant ("ab_test") into Constants::AB_TEST_REMOTE_VALUE.
#pragma once

#include "config/IRemoteConfig.h"

namespace nibblewick {

class RemoteConfigABTest : public IRemoteConfig {
 public:
  // Resets the variant to the default and registers the default.
  void BeforeRemoteConfigFetch(ConfigDictionary& dict) override;
  void AfterRemoteConfigFetchButNotActivated(ConfigDictionary&) override {}
  // Takes the variant in force.
  void AfterRemoteConfigFetch(ConfigDictionary& dict) override;

 private:
  static constexpr const char* key = "ab_test";
};

}  // namespace nibblewick
