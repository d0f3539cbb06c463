// Event.h: multicast callback list. Listeners run in the order they were added; a listener may
// add or remove listeners while the event is raised: listeners added during a raise wait for the
// next raise, and a listener removed during a raise is not called by it any more.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace nibblewick::engine {

// Identifies one added listener; 0 is never handed out.
using ListenerToken = std::uint64_t;

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  Event() = default;
  // A copy (of a component, by Instantiate) starts without listeners: they belong to whoever
  // subscribed to the original.
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }
  // A move keeps the listeners, so records holding events can live in growing containers.
  Event(Event&& other) noexcept
      : listeners_(std::move(other.listeners_)), added_(std::move(other.added_)), lastToken_(other.lastToken_) {}
  Event& operator=(Event&& other) noexcept {
    listeners_ = std::move(other.listeners_);
    added_ = std::move(other.added_);
    lastToken_ = other.lastToken_;
    return *this;
  }

  ListenerToken Add(Listener listener) {
    // While raised, the list holds the listener that is running: it must not move.
    (raiseDepth_ == 0 ? listeners_ : added_).push_back({++lastToken_, std::move(listener)});
    return lastToken_;
  }

  // Unknown or already removed tokens are ignored.
  void Remove(ListenerToken token) {
    ForEachEntry([token](Entry& entry) {
      if (entry.token == token) entry.token = 0;
    });
    if (raiseDepth_ == 0) Compact();
  }

  void Clear() {
    ForEachEntry([](Entry& entry) { entry.token = 0; });
    if (raiseDepth_ == 0) Compact();
  }

  bool IsEmpty() const {
    bool empty = true;
    ForEachEntry([&empty](const Entry& entry) { empty = empty && entry.token == 0; });
    return empty;
  }

  // The listeners present now, in order, for callers that must keep calling exactly those.
  std::vector<Listener> Listeners() const {
    std::vector<Listener> present;
    ForEachEntry([&present](const Entry& entry) {
      if (entry.token != 0) present.push_back(entry.listener);
    });
    return present;
  }

  void Raise(Args... args) {
    const std::size_t count = listeners_.size();
    ++raiseDepth_;
    struct DepthGuard {
      Event* self;
      ~DepthGuard() {
        if (--self->raiseDepth_ == 0) self->Compact();
      }
    } guard{this};
    // Called in place, not copied: a copy of a listener with a large capture would allocate on
    // every raise, and the list cannot move under it (see Add).
    for (std::size_t i = 0; i < count; ++i) {
      if (listeners_[i].token != 0) listeners_[i].listener(args...);
    }
  }

 private:
  struct Entry {
    ListenerToken token;  // 0 once removed
    Listener listener;
  };

  // Both lists in order: the listeners, then those added during the raise under way.
  template <class Fn>
  void ForEachEntry(Fn&& fn) {
    for (auto& entry : listeners_) fn(entry);
    for (auto& entry : added_) fn(entry);
  }
  template <class Fn>
  void ForEachEntry(Fn&& fn) const {
    for (const auto& entry : listeners_) fn(entry);
    for (const auto& entry : added_) fn(entry);
  }

  // After the outermost raise: removed listeners go, those added meanwhile join the list.
  void Compact() {
    std::erase_if(listeners_, [](const Entry& e) { return e.token == 0; });
    for (auto& entry : added_) {
      if (entry.token != 0) listeners_.push_back(std::move(entry));
    }
    added_.clear();
  }

  std::vector<Entry> listeners_;
  std::vector<Entry> added_;  // during a raise; they wait for the next one
  ListenerToken lastToken_ = 0;
  int raiseDepth_ = 0;
};

}  // namespace nibblewick::engine
