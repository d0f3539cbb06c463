// OutboxEvent.cpp
#include "analytics/services/OutboxEvent.h"

#include <ctime>

#include <fmt/format.h>

#include "persistence/BoundedJson.h"

namespace nibblewick::analytics {

// Turns an analytics event into one line of JSON and back, and formats UTC time text. The ordered
// JSON type writes keys in the order they are set here, and FromLine asks for the same five, so
// both must change together.
nlohmann::ordered_json OutboxEvent::ToJson() const {
  nlohmann::ordered_json j;
  j["uuid"] = uuid;
  j["event"] = event;
  j["distinct_id"] = distinct_id;
  j["timestamp"] = timestamp;
  j["properties"] = properties;
  return j;
}

std::string OutboxEvent::ToLine() const { return ToJson().dump(); }

OutboxEvent OutboxEvent::FromLine(const std::string& line) {
  const auto j = ParseBoundedOrderedJson(line);
  OutboxEvent e;
  e.uuid = j.at("uuid").get<std::string>();
  e.event = j.at("event").get<std::string>();
  e.distinct_id = j.at("distinct_id").get<std::string>();
  e.timestamp = j.at("timestamp").get<std::string>();
  e.properties = j.at("properties");
  // The other fields throw on a wrong type by themselves; properties is taken as it comes, so its
  // kind is checked here.
  if (!e.properties.is_object()) throw nlohmann::json::type_error::create(302, "properties are not an object", nullptr);
  return e;
}

std::string IsoTimestamp(std::int64_t unixMs) {
  const std::time_t seconds = static_cast<std::time_t>(unixMs / 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  // tm_year counts from 1900 and tm_mon from 0: 1500 ms gives 1970-01-01T00:00:01.500Z.
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                     utc.tm_hour, utc.tm_min, utc.tm_sec, unixMs % 1000);
}

}  // namespace nibblewick::analytics
