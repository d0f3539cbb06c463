// WorkerProcesses.h: runs jobs in worker processes forked from this one, one job per worker,
// at most `workers` at a time. After the fork a worker shares nothing with the others, so a
// job may use the process-wide game state (the game manager, the store, the game data) freely.
// Forking copies only the calling thread: the caller must be the process's only thread.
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

// Runs in the worker; its answer goes back to the caller. An exception fails the job with its
// message.
using Job = std::function<std::string(std::size_t index)>;
// Runs in the caller as each job ends, in the order they end.
using OnJobDone = std::function<void(std::size_t index, const JobOutcome& outcome)>;

// Outcomes indexed like the jobs, 0 to count - 1. Throws engine::Error when no worker can be
// started at all.
std::vector<JobOutcome> RunInWorkerProcesses(std::size_t count, std::size_t workers, const Job& job,
                                             const OnJobDone& done);

}  // namespace nibblewick::app::economy
