// RefCopyLog.h: in debug builds, the Refs copied while Instantiate copies components, so that
// a copy's Ref still aimed into the original tree is found even when its component never lists
// that field in VisitRefs. Ref reports its copies and destruction here; one log is active per
// thread at a time, and only while a copy is being made.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace nibblewick::engine {

class RefCopyLog {
 public:
  // Reads the current target of the Ref at ref; identity only (compared by owner).
  using Reader = std::weak_ptr<const void> (*)(const void* ref);
  using Targets = std::set<std::weak_ptr<const void>, std::owner_less<>>;

  // Active on this thread until destroyed; logs nest.
  RefCopyLog();
  ~RefCopyLog();
  RefCopyLog(const RefCopyLog&) = delete;
  RefCopyLog& operator=(const RefCopyLog&) = delete;

  // Refs copied from now until EndRecording are recorded under owner (who holds them).
  void BeginRecording(std::string owner);
  void EndRecording();
  // The owner of the first recorded Ref, still alive, whose target is one of targets.
  std::optional<std::string> OwnerOfRefInto(const Targets& targets) const;

  // Called by Ref.
  static void Copied(const void* ref, Reader read) {
    if (active_ != nullptr && active_->recording_) active_->Record(ref, read);
  }
  static void Destroyed(const void* ref) {
    if (active_ != nullptr) active_->entries_.erase(ref);
  }

 private:
  struct Entry {
    Reader read;
    std::size_t owner;  // index into owners_
  };
  void Record(const void* ref, Reader read) { entries_[ref] = {read, owners_.size() - 1}; }

  static thread_local RefCopyLog* active_;
  RefCopyLog* previous_;
  bool recording_ = false;
  std::vector<std::string> owners_;
  std::unordered_map<const void*, Entry> entries_;  // keyed by the Ref's address
};

}  // namespace nibblewick::engine
