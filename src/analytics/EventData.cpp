// EventData.cpp: text forms of the parameter kinds and the event's log text.
#include "analytics/EventData.h"

#include <fmt/format.h>

#include "engine/diagnostics/Errors.h"
#include "engine/numbers/FloatText.h"

namespace nibblewick {
// Builds an event's parameter list and renders it as log text. Each Add overload wraps its value
// in the parameter kind for that type and appends it, so a repeated key gives a second entry
// instead of replacing the first. GetLog reads the list back through Present and the virtual
// StringValue, which picks the TextOf overload for the stored type.
std::string EventData::TextOf(std::int32_t value) { return std::to_string(value); }

std::string EventData::TextOf(std::int64_t value) { return std::to_string(value); }

std::string EventData::TextOf(float value) { return engine::FloatText::Shortest(value); }

void EventData::Add(std::string key, std::string val) {
  eventParamters.push_back(std::make_unique<StringEventParamter>(std::move(key), std::move(val)));
}

void EventData::Add(std::string key, std::int32_t val) {
  eventParamters.push_back(std::make_unique<IntEventParamter>(std::move(key), val));
}

void EventData::Add(std::string key, float val) {
  eventParamters.push_back(std::make_unique<FloatEventParamter>(std::move(key), val));
}

void EventData::Add(std::string key, std::int64_t val) {
  eventParamters.push_back(std::make_unique<LongEventParamter>(std::move(key), val));
}

void EventData::Add(std::string key, engine::Decimal val) {
  eventParamters.push_back(std::make_unique<DecimalEventParamter>(std::move(key), val));
}

const EventData::EventParamter& EventData::Present(const std::unique_ptr<EventParamter>& entry) {
  if (!entry) throw engine::ArgumentError("an event parameter is absent");
  return *entry;
}

std::string EventData::GetLog() const {
  std::string log = fmt::format("EventName : {}\n", eventName);
  for (const auto& entry : eventParamters) {
    // An adopted list may hold a null entry; the throw then discards the partial text, so a caller
    // gets the whole log or none.
    const EventParamter& paramter = Present(entry);
    log += fmt::format("{} : {}\n", paramter.Key, paramter.StringValue());
  }
  return log;
}

}  // namespace nibblewick
