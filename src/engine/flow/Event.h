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
  Event(Event&& other) noexcept : listeners_(std::move(other.listeners_)), lastToken_(other.lastToken_) {}
  Event& operator=(Event&& other) noexcept {
    listeners_ = std::move(other.listeners_);
    lastToken_ = other.lastToken_;
    return *this;
  }

  ListenerToken Add(Listener listener) {
    listeners_.push_back({++lastToken_, std::move(listener)});
    return lastToken_;
  }

  // Unknown or already removed tokens are ignored.
  void Remove(ListenerToken token) {
    for (auto& entry : listeners_) {
      if (entry.token == token) entry.token = 0;
    }
    if (raiseDepth_ == 0) Compact();
  }

  void Clear() {
    for (auto& entry : listeners_) entry.token = 0;
    if (raiseDepth_ == 0) Compact();
  }

  bool IsEmpty() const {
    for (const auto& entry : listeners_) {
      if (entry.token != 0) return false;
    }
    return true;
  }

  // The listeners present now, in order, for callers that must keep calling exactly those.
  std::vector<Listener> Listeners() const {
    std::vector<Listener> present;
    for (const auto& entry : listeners_) {
      if (entry.token != 0) present.push_back(entry.listener);
    }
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
    for (std::size_t i = 0; i < count; ++i) {
      if (listeners_[i].token == 0) continue;
      // Copy: the listener may add listeners, which can move the vector's storage.
      Listener call = listeners_[i].listener;
      call(args...);
    }
  }

 private:
  struct Entry {
    ListenerToken token;  // 0 once removed
    Listener listener;
  };

  void Compact() {
    std::erase_if(listeners_, [](const Entry& e) { return e.token == 0; });
  }

  std::vector<Entry> listeners_;
  ListenerToken lastToken_ = 0;
  int raiseDepth_ = 0;
};

}  // namespace nibblewick::engine
