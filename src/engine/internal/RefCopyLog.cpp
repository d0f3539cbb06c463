// RefCopyLog.cpp: recording of the Refs copied during Instantiate, for its debug check.
#include "engine/internal/RefCopyLog.h"

namespace nibblewick::engine {

// Remembers copied Refs per thread and finds one still aimed at given targets; logs chain through
// previous_, so they must be destroyed in reverse order of construction.
thread_local RefCopyLog* RefCopyLog::active_ = nullptr;

RefCopyLog::RefCopyLog() : previous_(active_) { active_ = this; }

RefCopyLog::~RefCopyLog() { active_ = previous_; }

void RefCopyLog::BeginRecording(std::string owner) {
  owners_.push_back(std::move(owner));
  recording_ = true;
}

void RefCopyLog::EndRecording() { recording_ = false; }

std::optional<std::string> RefCopyLog::OwnerOfRefInto(const Targets& targets) const {
  for (const auto& [ref, entry] : entries_) {
    // Read at lookup time, so a Ref retargeted since copying counts by its present target.
    std::weak_ptr<const void> target = entry.read(ref);
    if (!target.expired() && targets.contains(target)) return owners_[entry.owner];
  }
  return std::nullopt;
}

}  // namespace nibblewick::engine
