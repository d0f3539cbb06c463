// RemoteConfigAdSetting.h: takes part in the fetch for "AD_SETTING_NEW" without acting on it.
#pragma once

#include "config/IRemoteConfig.h"

namespace nibblewick {

class RemoteConfigAdSetting : public IRemoteConfig {
 public:
  void BeforeRemoteConfigFetch(ConfigDictionary&) override {}
  void AfterRemoteConfigFetchButNotActivated(ConfigDictionary&) override {}
  void AfterRemoteConfigFetch(ConfigDictionary&) override {}

 private:
  static constexpr const char* key = "AD_SETTING_NEW";
};

}  // namespace nibblewick
