// RemoteConfigGameDefaultSettings.h: carries "game_default_settings" (a GameRCData as JSON) into
// the working copies of the mini-games' data. Its default is the JSON of those copies, so
// without a remote value nothing changes.
#pragma once

#include "config/IRemoteConfig.h"

namespace nibblewick {

class RemoteConfigGameDefaultSettings : public IRemoteConfig {
 public:
  // Logs the JSON of the current data and registers it as the default.
  void BeforeRemoteConfigFetch(ConfigDictionary& dict) override;
  void AfterRemoteConfigFetchButNotActivated(ConfigDictionary&) override {}
  // Applies the value in force entry by entry; a malformed value stops at the bad entry with
  // "Remote config, Invalid Data RemoteConfigGameDefaultSettings", earlier entries stay applied.
  void AfterRemoteConfigFetch(ConfigDictionary& dict) override;

 private:
  static constexpr const char* key = "game_default_settings";
};

}  // namespace nibblewick
