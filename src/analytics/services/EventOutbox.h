// EventOutbox.h: the events of one analytics client that are not yet delivered, kept in an
// NDJSON file in analytics/. Every event is on disk (written and synced) before Append
// returns, so a killed or offline game loses none; events leave only when a collector has
// taken them. Bounded by count and bytes: the oldest go first, with a warning. Main thread.
#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "analytics/services/OutboxEvent.h"

namespace nibblewick::analytics {

struct OutboxLimits {
  std::size_t maxEvents = 10000;
  std::size_t maxBytes = 8 << 20;  // of the file
};

class EventOutbox {
 public:
  // Loads the events kept by an earlier run; a damaged line (a write cut by a crash) is
  // dropped with a warning. An empty file path keeps events in memory only.
  explicit EventOutbox(std::filesystem::path file, OutboxLimits limits = {});

  void Append(const OutboxEvent& event);
  // Oldest first.
  const std::deque<OutboxEvent>& Pending() const { return events_; }
  // Removes the events with these ids (delivered or refused for good).
  void Remove(const std::vector<std::string>& uuids);

 private:
  void Rewrite();
  void DropOldestBeyondLimits();

  std::filesystem::path file_;
  OutboxLimits limits_;
  std::deque<OutboxEvent> events_;
  std::size_t bytes_ = 0;  // of the lines of events_, newline included
};

}  // namespace nibblewick::analytics
