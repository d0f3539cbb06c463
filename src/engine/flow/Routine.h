// Routine.h: routines as C++20 coroutines. A routine is a function returning Routine that
// co_awaits NextFrame(), WaitFrames(n), WaitSeconds(s), WaitSecondsRealtime(s), WaitUntil(f)
// or another Routine (which then runs to its end first). Started by a component, resumed by
// the RoutineScheduler in the routine phase of each frame, stopped with its component.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/flow/CoroutineSupport.h"
#include "engine/scene/Ref.h"

namespace nibblewick::engine {

class Component;
struct GameTime;
struct RoutineTask;

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind : std::uint8_t { Frames, Seconds, Realtime, Condition };
  Kind kind = Kind::Frames;
  int frames = 1;
  float seconds = 0;
  std::function<bool()> condition;
};

// Waits until the routine phase of the frame `frames` frames after the current one.
struct WaitFrames {
  int frames = 1;
};
inline WaitFrames NextFrame() { return WaitFrames{1}; }
// Waits for game time (scaled); resumes in a later frame even when seconds is 0.
struct WaitSeconds {
  float seconds = 0;
};
// Waits for real time, ignoring the time scale.
struct WaitSecondsRealtime {
  float seconds = 0;
};
// Checks the condition once per frame from the next frame on; resumes when it is true.
struct WaitUntil {
  std::function<bool()> condition;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = coro::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineTask* task = nullptr;            // the started routine this frame belongs to
    coro::coroutine_handle<> continuation;  // the routine awaiting this one, if nested
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      coro::coroutine_handle<> await_suspend(Handle h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    struct WaitAwaiter {
      RoutineWait wait;
      bool await_ready() const noexcept { return false; }
      void await_suspend(Handle h);
      void await_resume() const noexcept {}
    };
    WaitAwaiter await_transform(WaitFrames w) { return {{RoutineWait::Kind::Frames, w.frames, 0, {}}}; }
    WaitAwaiter await_transform(WaitSeconds w) { return {{RoutineWait::Kind::Seconds, 0, w.seconds, {}}}; }
    WaitAwaiter await_transform(WaitSecondsRealtime w) { return {{RoutineWait::Kind::Realtime, 0, w.seconds, {}}}; }
    WaitAwaiter await_transform(WaitUntil w) { return {{RoutineWait::Kind::Condition, 0, 0, std::move(w.condition)}}; }

    struct NestedAwaiter {
      Routine& child;
      bool await_ready() const noexcept { return !child.handle_ || child.handle_.done(); }
      coro::coroutine_handle<> await_suspend(Handle parent);
      void await_resume() const;
    };
    NestedAwaiter await_transform(Routine&& child) { return NestedAwaiter{child}; }
    NestedAwaiter await_transform(Routine& child) { return NestedAwaiter{child}; }
  };

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

 private:
  friend class RoutineScheduler;
  friend struct RoutineTask;
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// Names one started routine; answers whether it still runs.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool IsRunning() const;

 private:
  friend class RoutineScheduler;
  explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}
  std::weak_ptr<RoutineTask> task_;
};

// One started routine with its wake-up condition.
struct RoutineTask {
  explicit RoutineTask(Routine r) : root(std::move(r)) {}
  Routine root;
  coro::coroutine_handle<> current;  // innermost frame to resume
  const Component* owner = nullptr;  // identity only, for StopAll
  Ref<Component> ownerRef;           // whether the owner still exists
  const GameTime* time = nullptr;
  RoutineWait wait;
  std::int64_t armedFrame = 0;  // frame in which the wait began
  double resumeAt = 0;          // game or real seconds, for timed waits
  bool running = false;
  bool stopped = false;

  // Records the wait that the innermost frame h suspended on.
  void Arm(coro::coroutine_handle<> h, RoutineWait w);
  bool IsDue() const;
  bool IsFinished() const { return !root.handle_ || root.handle_.done(); }
};

// Runs every started routine; owned by the Engine.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const GameTime& time) : time_(time) {}
  ~RoutineScheduler();

  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(const RoutineHandle& handle);
  void StopAll(const Component& owner);
  // Resumes every routine whose wait is over; routines started meanwhile wait for the next frame.
  void Update();
  std::size_t Count() const { return tasks_.size(); }

 private:
  void Resume(RoutineTask& task);
  void Sweep();

  const GameTime& time_;
  std::vector<std::shared_ptr<RoutineTask>> tasks_;
  bool updating_ = false;
};

}  // namespace nibblewick::engine
