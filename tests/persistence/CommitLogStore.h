// CommitLogStore.h: an in-memory store that remembers which keys each commit wrote, so that a
// test can check that one game action reaches the store as one commit. A write outside a
// transaction is a commit of its own, as in the SQLite store.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/devices/MemoryPreferencesStore.h"

namespace nibblewick::testing {

class CommitLogStore : public engine::MemoryPreferencesStore {
 public:
  using Commit = std::vector<std::string>;  // keys written or deleted, in order; "*" for DeleteAll

  void SetInt(std::string_view key, int value) override {
    MemoryPreferencesStore::SetInt(key, value);
    Touch(key);
  }
  void SetFloat(std::string_view key, float value) override {
    MemoryPreferencesStore::SetFloat(key, value);
    Touch(key);
  }
  void SetString(std::string_view key, std::string_view value) override {
    MemoryPreferencesStore::SetString(key, value);
    Touch(key);
  }
  void DeleteKey(std::string_view key) override {
    MemoryPreferencesStore::DeleteKey(key);
    Touch(key);
  }
  void DeleteAll() override {
    MemoryPreferencesStore::DeleteAll();
    Touch("*");
  }
  void BeginTransaction() override {
    open_ = true;
    pending_.clear();
  }
  void CommitTransaction() override {
    open_ = false;
    if (!pending_.empty()) commits.push_back(pending_);
  }

  // The commits that wrote key.
  std::vector<Commit> CommitsOf(std::string_view key) const {
    std::vector<Commit> found;
    std::copy_if(commits.begin(), commits.end(), std::back_inserter(found),
                 [&](const Commit& c) { return std::find(c.begin(), c.end(), key) != c.end(); });
    return found;
  }

  std::vector<Commit> commits;

 private:
  void Touch(std::string_view key) {
    if (open_) {
      pending_.emplace_back(key);
    } else {
      commits.push_back({std::string(key)});
    }
  }

  bool open_ = false;
  Commit pending_;
};

}  // namespace nibblewick::testing
