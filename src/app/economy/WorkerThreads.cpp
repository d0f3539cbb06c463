// WorkerThreads.cpp: each worker takes the next job index until none is left; the outcomes and
// the done calls are guarded by one mutex.
#include "app/economy/WorkerThreads.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

#include <fmt/format.h>

#include "engine/diagnostics/Errors.h"

namespace nibblewick::app::economy {
namespace {

JobOutcome Serve(const Job& job, std::size_t index) {
  try {
    return {true, job(index)};
  } catch (const std::exception& e) {
    return {false, e.what()};
  }
}

}  // namespace

std::vector<JobOutcome> RunOnWorkerThreads(std::size_t count, std::size_t workers, const Job& job,
                                           const OnJobDone& done) {
  std::vector<JobOutcome> outcomes(count);
  std::atomic<std::size_t> next{0};
  std::mutex ended;
  auto work = [&] {
    for (std::size_t i = next++; i < count; i = next++) {
      JobOutcome outcome = Serve(job, i);
      std::lock_guard lock(ended);
      outcomes[i] = std::move(outcome);
      done(i, outcomes[i]);
    }
  };
  std::vector<std::jthread> threads;
  const std::size_t started = std::clamp<std::size_t>(workers, 1, std::max<std::size_t>(count, 1));
  threads.reserve(started);
  for (std::size_t t = 0; t < started; ++t) {
    try {
      threads.emplace_back(work);
    } catch (const std::system_error& e) {  // fewer threads than asked still play every job
      if (threads.empty()) throw engine::Error(fmt::format("cannot start a worker thread: {}", e.what()));
      break;
    }
  }
  threads.clear();  // joins: every job has ended
  return outcomes;
}

}  // namespace nibblewick::app::economy
