// IRemoteConfig.h: a participant of the start-up fetch of remote values. Each participant class
// is registered with MyReflectionUtility (RegisterRemoteConfigParticipants) and is created anew
// for every fetch.
#pragma once

#include <map>
#include <string>

namespace nibblewick {

// Key to value text; participants register their defaults as text (JSON for records).
using ConfigDictionary = std::map<std::string, std::string>;

class IRemoteConfig {
 public:
  virtual ~IRemoteConfig() = default;
  // Called before the fetch: add the defaults to dict and reset own state to them.
  virtual void BeforeRemoteConfigFetch(ConfigDictionary& dict) = 0;
  // Never called by the fetch routine; a hook for fetched values not yet activated.
  virtual void AfterRemoteConfigFetchButNotActivated(ConfigDictionary& dict) = 0;
  // Called after the fetch and activation, or after their failure, with a new empty dict:
  // read the values in force from the remote-configuration client.
  virtual void AfterRemoteConfigFetch(ConfigDictionary& dict) = 0;
};

}  // namespace nibblewick
