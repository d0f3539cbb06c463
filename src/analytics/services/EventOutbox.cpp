// EventOutbox.cpp
#include "analytics/services/EventOutbox.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>

#include <fmt/format.h>

#include "config/AtomicFile.h"
#include "engine/diagnostics/Log.h"

namespace nibblewick::analytics {
namespace {

// Appends and syncs; false (with errno) when the line did not reach the disk.
bool AppendLine(const std::filesystem::path& file, const std::string& line) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  std::size_t written = 0;
  // One write may take part of the line; the next starts at the first byte left over. A call
  // interrupted by a signal is simply repeated.
  while (written < line.size()) {
    const ssize_t n = ::write(fd, line.data() + written, line.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  // The sync is tried only for a complete line, and its failure counts as a failed append.
  const bool ok = written == line.size() && ::fdatasync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

EventOutbox::EventOutbox(std::filesystem::path file, OutboxLimits limits) : file_(std::move(file)), limits_(limits) {
  if (file_.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  std::ifstream in(file_);
  std::string line;
  std::size_t damaged = 0;
  while (std::getline(in, line)) {
    try {
      // FromLine throws before anything is added, so a damaged line changes neither events_ nor
      // bytes_. The extra byte counted below is the newline that getline removed.
      events_.push_back(OutboxEvent::FromLine(line));
      bytes_ += line.size() + 1;
    } catch (const std::exception&) {
      ++damaged;
    }
  }
  if (damaged > 0) {
    engine::Log::Warning(fmt::format("analytics: {} damaged line(s) in {} dropped", damaged, file_.string()));
    // Takes the damaged lines out of the file as well, so the next start does not meet them again.
    Rewrite();
  }
  DropOldestBeyondLimits();
}

void EventOutbox::Append(const OutboxEvent& event) {
  const std::string line = event.ToLine() + "\n";
  // Memory comes first: when the disk refuses the line, the event is still pending for this run.
  events_.push_back(event);
  bytes_ += line.size();
  if (!file_.empty() && !AppendLine(file_, line)) {
    engine::Log::Error(
        fmt::format("analytics: cannot keep event {} in {}: {}", event.event, file_.string(), std::strerror(errno)));
  }
  DropOldestBeyondLimits();
}

void EventOutbox::Remove(const std::vector<std::string>& uuids) {
  const std::set<std::string> gone(uuids.begin(), uuids.end());
  const std::size_t before = events_.size();
  std::erase_if(events_, [&gone](const OutboxEvent& e) { return gone.count(e.uuid) != 0; });
  // Unknown or repeated ids do no harm, and the file is left alone when none matched.
  if (events_.size() != before) Rewrite();
}

void EventOutbox::DropOldestBeyondLimits() {
  std::size_t dropped = 0;
  // Limits are inclusive: with maxEvents 10000, the 10001st event pushes out one. An event whose
  // own line exceeds maxBytes goes too, after everything older.
  while (!events_.empty() && (events_.size() > limits_.maxEvents || bytes_ > limits_.maxBytes)) {
    bytes_ -= events_.front().ToLine().size() + 1;
    events_.pop_front();
    ++dropped;
  }
  if (dropped == 0) return;
  engine::Log::Warning(fmt::format("analytics: outbox {} is full; the {} oldest event(s) were dropped",
                                   file_.filename().string(), dropped));
  // One rewrite after the loop covers all the drops.
  Rewrite();
}

void EventOutbox::Rewrite() {
  bytes_ = 0;
  std::string text;
  for (const OutboxEvent& e : events_) text += e.ToLine() + "\n";
  // Set before the check for an empty path, so the byte limit also holds for an outbox kept in
  // memory.
  bytes_ = text.size();
  if (file_.empty()) return;
  std::string error;
  if (!config::WriteFileAtomically(file_, text, error)) {
    engine::Log::Error(fmt::format("analytics: cannot rewrite {}: {}", file_.string(), error));
  }
}

}  // namespace nibblewick::analytics
