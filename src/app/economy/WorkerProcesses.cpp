// WorkerProcesses.cpp: a pipe per worker carries its answer, prefixed 'R' (result) or 'E'
// (error); the caller polls all pipes and reaps a worker when its pipe closes.
#include "app/economy/WorkerProcesses.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include <fmt/format.h>

#include "engine/diagnostics/Errors.h"

namespace nibblewick::app::economy {
namespace {

struct Worker {
  pid_t pid = -1;
  int fd = -1;  // read end of the worker's pipe
  std::size_t index = 0;
  std::string answer;
};

void WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    data.remove_prefix(static_cast<std::size_t>(written));
  }
}

// _exit: the worker's copy of the caller's state (buffered output, test fixtures) stays untouched.
[[noreturn]] void ServeJob(int fd, const Job& job, std::size_t index) {
  int code = 0;
  std::string answer;
  try {
    answer = "R" + job(index);
  } catch (const std::exception& e) {
    answer = std::string("E") + e.what();
    code = 1;
  }
  WriteAll(fd, answer);
  ::_exit(code);
}

Worker Start(const Job& job, std::size_t index) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) throw engine::Error(fmt::format("cannot open a pipe: {}", std::strerror(errno)));
  const pid_t pid = ::fork();
  if (pid < 0) {
    const int error = errno;
    ::close(fds[0]);
    ::close(fds[1]);
    throw engine::Error(fmt::format("cannot start a worker process: {}", std::strerror(error)));
  }
  if (pid == 0) {
    ::close(fds[0]);
    ServeJob(fds[1], job, index);
  }
  ::close(fds[1]);
  return {pid, fds[0], index, {}};
}

JobOutcome Reap(Worker& worker) {
  ::close(worker.fd);
  int status = 0;
  while (::waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(status)) {
    return {false,
            fmt::format("the worker process died of signal {} ({})", WTERMSIG(status), ::strsignal(WTERMSIG(status)))};
  }
  const std::string_view answer = worker.answer;
  if (answer.starts_with('R') && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    return {true, std::string(answer.substr(1))};
  }
  if (answer.starts_with('E')) return {false, std::string(answer.substr(1))};
  return {false, fmt::format("the worker process ended with code {} and no answer", WEXITSTATUS(status))};
}

// Whether the worker's pipe is still open after taking what it holds.
bool Drain(Worker& worker) {
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(worker.fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    worker.answer.append(buffer, static_cast<std::size_t>(got));
    return true;
  }
}

// One entry per running worker, same order; revents says whose pipe has news.
std::vector<pollfd> WaitForOutput(const std::vector<Worker>& running) {
  std::vector<pollfd> polled;
  polled.reserve(running.size());
  for (const Worker& w : running) polled.push_back({w.fd, POLLIN, 0});
  while (::poll(polled.data(), polled.size(), -1) < 0 && errno == EINTR) {
  }
  return polled;
}

}  // namespace

std::vector<JobOutcome> RunInWorkerProcesses(std::size_t count, std::size_t workers, const Job& job,
                                             const OnJobDone& done) {
  std::vector<JobOutcome> outcomes(count);
  std::vector<Worker> running;
  std::size_t next = 0;
  while (next < count || !running.empty()) {
    while (next < count && running.size() < std::max<std::size_t>(workers, 1)) running.push_back(Start(job, next++));
    const std::vector<pollfd> polled = WaitForOutput(running);
    for (std::size_t i = running.size(); i-- > 0;) {
      if (polled[i].revents == 0 || Drain(running[i])) continue;
      Worker& ended = running[i];
      outcomes[ended.index] = Reap(ended);
      done(ended.index, outcomes[ended.index]);
      running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  return outcomes;
}

}  // namespace nibblewick::app::economy
