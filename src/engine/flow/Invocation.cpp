// Invocation.cpp: the invocation list.
#include "engine/flow/Invocation.h"

#include <algorithm>

#include "engine/flow/CallbackFailure.h"
#include "engine/flow/GameTime.h"
#include "engine/internal/StableSortInPlace.h"
#include "engine/scene/Component.h"

namespace nibblewick::engine {

void InvocationScheduler::Schedule(Component& owner, const std::string& name, float delaySeconds, float repeatSeconds,
                                   std::function<void()> action) {
  auto entry = std::make_shared<Entry>();
  entry->owner = &owner;
  entry->ownerRef = Ref<Component>(&owner);
  entry->name = name;
  entry->failureLabel = "invocation " + name;
  entry->dueAt = time_.time + std::max(0.0, static_cast<double>(delaySeconds));
  entry->repeatSeconds = repeatSeconds;
  entry->action = std::move(action);
  owned_[&owner].push_back(entry);
  entries_.push_back(std::move(entry));
}

const InvocationScheduler::OwnerCalls* InvocationScheduler::CallsOf(const Component& owner) const {
  const auto found = owned_.find(&owner);
  return found != owned_.end() ? &found->second : nullptr;
}

void InvocationScheduler::Cancel(const Component& owner, const std::string& name) {
  if (const OwnerCalls* calls = CallsOf(owner)) {
    for (const auto& e : *calls) {
      if (e->name == name) e->cancelled = true;
    }
  }
}

void InvocationScheduler::CancelAll(const Component& owner) {
  if (const OwnerCalls* calls = CallsOf(owner)) {
    for (const auto& e : *calls) e->cancelled = true;
  }
}

bool InvocationScheduler::IsPending(const Component& owner, std::string_view name) const {
  const OwnerCalls* calls = CallsOf(owner);
  return calls != nullptr && std::any_of(calls->begin(), calls->end(), [&](const auto& e) {
           return !e->cancelled && e->name == name && e->ownerRef.IsAlive();
         });
}

// A dead owner's address may come back for a new component: its calls leave the index with it.
void InvocationScheduler::Forget(const Entry& e) {
  const auto found = owned_.find(e.owner);
  if (found == owned_.end()) return;
  std::erase_if(found->second, [&e](const auto& listed) { return listed.get() == &e; });
  if (found->second.empty()) owned_.erase(found);
}

// The due list holds the entries, so that a call that cancels its own entry does not free it;
// entries are dropped only after the last call.
void InvocationScheduler::Update() {
  const double now = time_.time;
  due_.clear();
  for (auto& e : entries_) {
    if (!e->cancelled && e->ownerRef && e->dueAt <= now) due_.push_back(e);
  }
  StableSortInPlace(due_, [](const auto& a, const auto& b) { return a->dueAt < b->dueAt; });
  for (auto& e : due_) {
    if (e->cancelled || !e->ownerRef) continue;  // an earlier call may cancel a later one
    if (e->repeatSeconds > 0) {
      e->dueAt += e->repeatSeconds;
      if (e->dueAt <= now) e->dueAt = now + e->repeatSeconds;  // a long frame skips missed repeats
    } else {
      e->cancelled = true;
    }
    RunGuarded(e->failureLabel, e->ownerRef.Get(), e->action);
  }
  due_.clear();
  std::erase_if(entries_, [this](const auto& e) {
    const bool done = e->cancelled || !e->ownerRef;
    if (done) Forget(*e);
    return done;
  });
}

}  // namespace nibblewick::engine
