// Routine.cpp: coroutine plumbing and the scheduler.
#include "engine/flow/Routine.h"

#include <algorithm>

#include "engine/flow/CallbackFailure.h"
#include "engine/flow/GameTime.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace nibblewick::engine {

// Starts coroutines and resumes them frame by frame until they end or are stopped. Start runs a
// routine at once up to its first wait; each wait goes through Arm, which records the frame to
// resume and the time, and Update later resumes whatever IsDue accepts. Awaiting another routine
// passes control straight into it, and its end passes control back to the awaiting one. Stopping
// only sets a flag; Sweep drops the task and its frames later.
coro::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  if (p.continuation) {
    p.task->current = p.continuation;
    return p.continuation;
  }
  return coro::noop_coroutine();
}

void Routine::promise_type::WaitAwaiter::await_suspend(Handle h) { h.promise().task->Arm(h, std::move(wait)); }

coro::coroutine_handle<> Routine::promise_type::NestedAwaiter::await_suspend(Handle parent) {
  promise_type& c = child.handle_.promise();
  c.task = parent.promise().task;
  c.continuation = parent;
  c.task->current = child.handle_;
  return child.handle_;
}

// An exception that ended the child continues in the parent, so an uncaught one climbs to the
// root, where Resume reports it.
void Routine::promise_type::NestedAwaiter::await_resume() const {
  if (child.handle_ && child.handle_.promise().error) std::rethrow_exception(child.handle_.promise().error);
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool RoutineHandle::IsRunning() const {
  // A swept task has expired, so lock() yields null and the answer is false.
  auto task = task_.lock();
  return task && !task->stopped && !task->IsFinished();
}

void RoutineTask::Arm(coro::coroutine_handle<> h, RoutineWait w) {
  current = h;
  wait = std::move(w);
  armedFrame = time->frameCount;
  if (wait.kind == RoutineWait::Kind::Seconds) resumeAt = time->time + static_cast<double>(wait.seconds);
  if (wait.kind == RoutineWait::Kind::Realtime) resumeAt = time->realtimeSinceStartup + wait.seconds;
}

bool RoutineTask::IsDue() const {
  // Even a zero wait takes until the next frame, and a condition is not called in the frame that
  // armed it. Armed in frame 10 with frames = 3, a wait is due in frame 13.
  if (time->frameCount <= armedFrame) return false;
  switch (wait.kind) {
    case RoutineWait::Kind::Frames: return time->frameCount >= armedFrame + wait.frames;
    case RoutineWait::Kind::Seconds: return time->time >= resumeAt;
    case RoutineWait::Kind::Realtime: return time->realtimeSinceStartup >= resumeAt;
    case RoutineWait::Kind::Condition: return wait.condition();
  }
  return true;
}

RoutineScheduler::~RoutineScheduler() = default;

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  if (!routine.handle_) return {};
  auto task = std::make_shared<RoutineTask>(std::move(routine));
  task->owner = &owner;
  task->ownerRef = Ref<Component>(&owner);
  task->time = &time_;
  task->root.handle_.promise().task = task.get();
  task->current = task->root.handle_;
  // Listed before its first run, so a StopAll from within the routine's own body finds it.
  tasks_.push_back(task);
  Resume(*task);
  RoutineHandle handle{task};
  if (!updating_) Sweep();
  return handle;
}

void RoutineScheduler::Resume(RoutineTask& task) {
  // Keeps a Sweep triggered from inside the body from destroying the executing frame.
  task.running = true;
  task.current.resume();
  task.running = false;
  if (task.IsFinished() && task.root.handle_.promise().error) {
    try {
      std::rethrow_exception(task.root.handle_.promise().error);
    } catch (const std::exception& e) {
      ReportFailure("routine", task.ownerRef.Get(), e);
    }
  }
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  if (auto task = handle.task_.lock()) task->stopped = true;
  // During Update the erasure is left to its closing Sweep, since removing entries would shift the
  // indices being walked.
  if (!updating_) Sweep();
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (auto& task : tasks_) {
    if (task->owner == &owner) task->stopped = true;
  }
  if (!updating_) Sweep();
}

void RoutineScheduler::Update() {
  updating_ = true;
  // Taken once, so routines started during the walk are not visited until the next Update.
  const std::size_t count = tasks_.size();
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<RoutineTask> task = tasks_[i];  // Start() may grow the vector meanwhile
    if (task->stopped || task->IsFinished()) continue;
    // With its owner gone, the routine is stopped without being resumed again.
    if (!task->ownerRef) {
      task->stopped = true;
      continue;
    }
    if (task->IsDue()) Resume(*task);
  }
  updating_ = false;
  Sweep();
}

// A frame is destroyed only when it is not executing: a routine may stop itself.
void RoutineScheduler::Sweep() {
  std::erase_if(tasks_,
                [](const std::shared_ptr<RoutineTask>& t) { return !t->running && (t->stopped || t->IsFinished()); });
}

}  // namespace nibblewick::engine
