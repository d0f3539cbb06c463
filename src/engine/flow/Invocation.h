// Invocation.h: named delayed and repeating calls of a component, cancellable by name.
// Due calls run in the invocation phase of the frame; owned by the Engine. The calls are also
// listed per owner, so that cancelling or asking after one looks only at its owner's calls, however
// many components have calls pending.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/Ref.h"

namespace nibblewick::engine {

class Component;
struct GameTime;

class InvocationScheduler {
 public:
  explicit InvocationScheduler(const GameTime& time) : time_(time) {}

  // repeatSeconds below or at 0 means a single call.
  void Schedule(Component& owner, const std::string& name, float delaySeconds, float repeatSeconds,
                std::function<void()> action);
  void Cancel(const Component& owner, const std::string& name);
  void CancelAll(const Component& owner);
  bool IsPending(const Component& owner, std::string_view name) const;
  // Runs every call due by now, in the order they fall due; calls scheduled meanwhile wait
  // for a later phase. A repeating call runs at most once per phase.
  void Update();

 private:
  struct Entry {
    const Component* owner = nullptr;  // identity, for cancelling
    Ref<Component> ownerRef;
    std::string name;
    std::string failureLabel;  // "invocation <name>", built once, not at every call
    double dueAt = 0;
    float repeatSeconds = 0;
    std::function<void()> action;
    bool cancelled = false;
  };

  using OwnerCalls = std::vector<std::shared_ptr<Entry>>;
  const OwnerCalls* CallsOf(const Component& owner) const;
  void Forget(const Entry& e);

  const GameTime& time_;
  std::vector<std::shared_ptr<Entry>> entries_;             // in the order scheduled
  std::unordered_map<const Component*, OwnerCalls> owned_;  // the same entries by owner
  std::vector<std::shared_ptr<Entry>> due_;                 // Update's calls in due order; storage reused
};

}  // namespace nibblewick::engine
