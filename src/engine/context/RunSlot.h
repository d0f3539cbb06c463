// RunSlot.h: one piece of a run's state (the store, the game data, the analytics queue...)
// reached through a per-thread "current" pointer. The game context binds its pieces for the
// run it plays, so the static entry points that callers rely on (DataManager::GetInt,
// GameManager::Instance()) reach that run's state, and runs on different threads stay apart.
#pragma once

namespace nibblewick::engine {

template <class State>
class RunSlot {
 public:
  // The state bound on this thread, or this thread's own unbound state when none is: two
  // threads never reach the same state unless one binds the other's.
  static State& Get() { return bound_ != nullptr ? *bound_ : Unbound(); }

  // Binds state on this thread for the binding's life; bindings nest, the inner one wins.
  class Binding {
   public:
    explicit Binding(State& state) : previous_(bound_) { bound_ = &state; }
    ~Binding() { bound_ = previous_; }
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

   private:
    State* previous_;  // restored when this binding ends
  };

 private:
  static State& Unbound() {
    thread_local State state;
    return state;
  }

  static inline thread_local State* bound_ = nullptr;  // not owned
};

}  // namespace nibblewick::engine
