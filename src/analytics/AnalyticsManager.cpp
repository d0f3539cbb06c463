// AnalyticsManager.cpp: the bound run's queue, registration with its readiness wait, and the
// per-frame delivery.
#include "analytics/AnalyticsManager.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <exception>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>

#include "analytics/AnalyticsState.h"
#include "engine/diagnostics/Errors.h"
#include "engine/diagnostics/Log.h"
#include "engine/diagnostics/TestMode.h"
#include "engine/scene/GameObject.h"
#include "persistence/DataManager.h"

namespace nibblewick {
namespace {

using Service = AnalyticsState::Service;

AnalyticsState& State() { return CurrentAnalytics::Get(); }

// The unqualified class name of a backend, as the registration line shows it.
std::string TypeName(const IAnalyticsService& service) {
  // typeid on a reference to a polymorphic object gives the class of the actual backend, not the
  // interface.
  const char* mangled = typeid(service).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 ? demangled : mangled;
  // __cxa_demangle allocates its result with malloc, so it is freed here, after the text was
  // copied into name. On failure it is null, which free accepts.
  std::free(demangled);
  auto scope = name.rfind("::");
  // The +2 steps over the "::" itself: "nibblewick::SomeBackend" gives "SomeBackend", and a name
  // without a scope is kept whole.
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

// Call this only inside a catch block: the bare throw rethrows the exception being handled to
// learn its type, and with none in flight it would end the process.
std::string CurrentErrorText() {
  try {
    throw;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

// False when a backend failed, which ends this frame's delivery.
bool DeliverToEveryService(const EventData& event) {
  const auto& services = State().services;
  // Indexing with size() read again each pass stays valid when a backend changes the list during
  // its call, where an iterator might not.
  for (std::size_t i = 0; i < services.size(); ++i) {
    Service target = services[i];  // a backend may register anew and replace the list
    // A backend that is gone is skipped without counting as a failure, so the others still get the
    // event.
    if (!target.IsAlive()) continue;
    try {
      target.service->LogCustomEvent(event);
    } catch (...) {
      engine::Log::Error(fmt::format("Analytics backend {} failed on event \"{}\": {}", TypeName(*target.service),
                                     event.eventName, CurrentErrorText()));
      // Backends earlier in the list already have this event; those after the failed one never get
      // it.
      return false;
    }
  }
  return true;
}

// False when the event has no text form (an absent parameter): it is dropped like an event a
// backend failed on, and this frame's delivery ends.
bool LogEventText(const EventData& event) {
  try {
    AnalyticsManager::Log(event.GetLog());
    return true;
  } catch (const engine::ArgumentError& e) {
    engine::Log::Error(fmt::format("Analytics event \"{}\" cannot be logged: {}", event.eventName, e.what()));
    return false;
  }
}

bool AllReady(const std::vector<Service>& services) {
  // A destroyed backend counts as ready, otherwise the wait for it would never end. An empty list
  // is ready too.
  return std::all_of(services.begin(), services.end(),
                     [](const Service& s) { return !s.IsAlive() || s.service->Initilized(); });
}

// ASCII only and locale-free: event names must not change with the player's locale.
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

template <class Value, class Project>
std::map<std::string, Value> ToMap(const EventData::Paramters& paramters, Project project) {
  std::map<std::string, Value> map;
  for (const auto& entry : paramters) {
    const EventData::EventParamter& paramter = EventData::Present(entry);
    // emplace leaves an existing entry alone and reports false, which exposes a duplicate key
    // instead of silently dropping its value.
    if (!map.emplace(paramter.Key, project(paramter)).second) {
      throw engine::ArgumentError(
          fmt::format("an event parameter with the key \"{}\" has already been added", paramter.Key));
    }
  }
  return map;
}

}  // namespace

void AnalyticsManager::LogCustomEvent(std::string eventName) { State().eventDatas.emplace_back(std::move(eventName)); }

void AnalyticsManager::LogCustomEvent(std::string eventName, std::string key, std::string val) {
  EventData event(std::move(eventName));
  event.Add(std::move(key), std::move(val));
  // The move makes this an EventData argument, which selects the overload that queues it.
  LogCustomEvent(std::move(event));
}

void AnalyticsManager::LogCustomEvent(std::string eventName, const std::map<std::string, std::string>& dic) {
  EventData event(std::move(eventName));
  for (const auto& [key, val] : dic) event.Add(key, val);
  LogCustomEvent(std::move(event));
}

void AnalyticsManager::LogCustomEvent(EventData eventData) { State().eventDatas.push_back(std::move(eventData)); }

void AnalyticsManager::LogAdTrackingEvent(std::string eventName) { LogCustomEvent(std::move(eventName)); }

std::string AnalyticsManager::FormatText(std::string_view value) {
  std::string text(value);
  for (char& c : text) {
    c = ToLower(c);
    // Spaces turn into '_' before the trim below, so only tabs, line breaks and the like are cut
    // off: "\tLevel 1.5 \n" becomes "level_1_5_".
    if (c == ' ' || c == '.' || c == ',') c = '_';
  }
  auto first = std::find_if_not(text.begin(), text.end(), IsWhite);
  auto last = std::find_if_not(text.rbegin(), text.rend(), IsWhite).base();
  // For text of nothing but white space, first is the end and last the beginning; the comparison
  // avoids building a string from that reversed range.
  return first < last ? std::string(first, last) : std::string();
}

void AnalyticsManager::SetEventPrefix(std::string_view eventPrefix) {
  Log(fmt::format("SetEventPrefix => {}", eventPrefix));
  DataManager::SetString(EVENT_PREFIX_PREF_KEY, eventPrefix);
  DataManager::Save();
}

void AnalyticsManager::Log(std::string_view log) { engine::Log::Info(log); }

bool AnalyticsManager::isReadyForAnalyticsEvents() { return State().initialized; }

std::map<std::string, std::string> AnalyticsManager::Convert(const EventData::Paramters& paramters) {
  return ToMap<std::string>(paramters, [](const auto& p) { return p.StringValue(); });
}

std::map<std::string, EventData::RawValue> AnalyticsManager::ConvertToObjectDict(
    const EventData::Paramters& paramters) {
  return ToMap<EventData::RawValue>(paramters, [](const auto& p) { return p.rawValue(); });
}

void AnalyticsManager::DeliverQueuedEvents() {
  AnalyticsState& state = State();
  // Until the backends are ready, events simply stay queued in order.
  if (!state.initialized) return;
  while (!state.eventDatas.empty()) {
    EventData event = std::move(state.eventDatas.front());
    // The event leaves the queue before delivery, so one that fails cannot block those behind it;
    // they wait for the next call.
    state.eventDatas.pop_front();
    if (engine::TestMode() && !LogEventText(event)) return;
    if (!DeliverToEveryService(event)) return;
  }
}

std::size_t AnalyticsManager::QueuedEventCount() { return State().eventDatas.size(); }

void AnalyticsManager::ResetClassState() {
  AnalyticsState& state = State();
  state.eventDatas.clear();
  state.services.clear();
  state.initialized = false;
}

void AnalyticsManager::Start() { StartRoutine(RegisterAndAwaitServices()); }

engine::Routine AnalyticsManager::RegisterAndAwaitServices() {
  std::vector<Service> collected;
  for (IAnalyticsService* backend : gameObject().GetComponentsInChildren<IAnalyticsService>()) {
    // The interface pointer makes the calls, while the Ref to the same object as a Component is
    // what IsAlive can check first.
    collected.push_back({engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(backend)), backend});
    Log(TypeName(*backend) + " Register as Analytics Service");
  }
  // This replaces the list instead of adding to it, so an earlier manager's backends are dropped.
  // The loop below keeps checking its own copy.
  State().services = collected;
  // With no backends, or all ready at once, the loop is skipped and delivery opens without a wait;
  // otherwise readiness is checked again after each one-second pause.
  while (!AllReady(collected)) {
    Log("Analytics Service is waiting for initialize");
    co_await engine::WaitSeconds{1};
  }
  State().initialized = true;
}

}  // namespace nibblewick
