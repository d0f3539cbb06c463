// OutboxEvent.h: one analytics event as it is kept on disk and shipped: its id (created once),
// name, the install's distinct id, the time it was logged (ISO 8601, UTC) and its properties
// (integers, numbers and strings).
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace nibblewick::analytics {

struct OutboxEvent {
  std::string uuid;
  std::string event;
  std::string distinct_id;
  std::string timestamp;  // for example 2026-12-23T20:41:07.123Z
  nlohmann::ordered_json properties = nlohmann::ordered_json::object();

  // One line of JSON (keys: uuid, event, distinct_id, timestamp, properties).
  std::string ToLine() const;
  nlohmann::ordered_json ToJson() const;
  // Throws nlohmann::json::exception for a line that is not such a record.
  static OutboxEvent FromLine(const std::string& line);
};

// ISO 8601 in UTC with milliseconds.
std::string IsoTimestamp(std::int64_t unixMs);

}  // namespace nibblewick::analytics
