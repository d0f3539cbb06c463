// WorkerThreads.h: runs jobs on worker threads of this process, at most `workers` at a time.
// A job that plays the game binds a game context of its own, so jobs share no game state.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace nibblewick::app::economy {

struct JobOutcome {
  bool ok = false;
  std::string text;  // the job's answer when ok, else why it failed
};

// Runs on a worker thread; its answer goes back to the caller. An exception fails the job with
// its message.
using Job = std::function<std::string(std::size_t index)>;
// Runs as each job ends, in the order they end, one call at a time (on the job's thread).
using OnJobDone = std::function<void(std::size_t index, const JobOutcome& outcome)>;

// Outcomes indexed like the jobs, 0 to count - 1. Returns when every job has ended. Throws
// engine::Error when no worker thread can be started at all.
std::vector<JobOutcome> RunOnWorkerThreads(std::size_t count, std::size_t workers, const Job& job,
                                           const OnJobDone& done);

}  // namespace nibblewick::app::economy
