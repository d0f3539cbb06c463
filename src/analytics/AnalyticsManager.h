// AnalyticsManager.h: the one class-wide queue every analytics event goes through. Any code
// enqueues with the static LogCustomEvent at any time; the manager component, once every backend
// under its object reports ready, drains the queue each frame (update phase) into the backends.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "analytics/EventData.h"
#include "analytics/IAnalyticsService.h"
#include "engine/flow/Routine.h"
#include "engine/scene/Component.h"

namespace nibblewick {

// The queue, the backend list and the ready flag are class-wide (they outlive scene loads and
// any manager); they are not persisted. Main thread only; no locks.
class AnalyticsManager : public engine::Component {
 public:
  using EventData = nibblewick::EventData;

  static constexpr std::string_view SESSION_KEY = "--session--";
  static constexpr std::string_view ANALYTICS_IAP_EVENT = "shop_buyout";
  static constexpr std::string_view ANALYTICS_ACHIEVED_LEVEL_EVENT = "level_achieved";
  static constexpr std::string_view ANALYTICS_VERSION_EVENT = "app_version";
  static constexpr std::string_view ANALYTICS_TUTORIAL_COMPLETE_EVENT = "tutorial_complete";
  static constexpr std::string_view ANALYTICS_SESSION_EVENT = "session";
  static constexpr std::string_view ANALYTICS_INVITE_SHARE_EVENT = "invite";
  static constexpr std::string_view ANALYTICS_RECEPT_VALIDATION_EVENT = "recept_validation";
  static constexpr std::string_view ANALYTICS_DAYS_RETAINED_EVENT = "days_retained";
  static constexpr std::string_view ANALYTICS_TIME_PLAYED_EVENT = "time_played";
  static constexpr std::string_view ANALYTICS_AD_TRACKING_EVENT = "ad_tracking";
  static constexpr std::string_view ANALYTICS_LEVEL_COMPLETE_EVENT = "level_complete";
  static constexpr std::string_view ANALYTICS_DAILY_PUZZLE_EVENT = "daily_puzzle";
  static constexpr std::string_view ANALYTICS_DAILY_PUZZLE_NUMBER = "daily_puzzle_number";
  static constexpr std::string_view ANALYTICS_LEVEL_FEEDBACK_EVENT = "level_feedback";
  static constexpr std::string_view ANALYTICS_LEVEL_FEEDBACK_EVENT_PARAMETER = "liked";
  static constexpr std::string_view ANALYTICS_LEVEL = "level";
  static constexpr std::string_view ANALYTICS_ASKED_REVIEW_EVENT = "game_review";
  static constexpr std::string_view ANALYTICS_POWER_HINT_EVENT = "hint_used";
  static constexpr std::string_view POWER_HINT = "hint_used";
  static constexpr std::string_view ANALYTICS_PARAMETER_VERSION_EVENT = "app_version";
  static constexpr std::string_view REQUEST_INTERSTITIAL = "request_interstitial";
  static constexpr std::string_view REQUEST_REWARDED = "request_rewarded";
  static constexpr std::string_view FAILED_REWARDED = "fail_rewarded";
  static constexpr std::string_view FAILED_INTERSTITIAL = "fail_interstitial";
  static constexpr std::string_view VIEW_INTERSTITIAL = "view_interstitial";
  static constexpr std::string_view VIEW_REWARDED = "view_rewarded";
  // The preferences key under which SetEventPrefix stores the prefix.
  static constexpr std::string_view EVENT_PREFIX_PREF_KEY = "VARIANT_NAME";
  static constexpr std::string_view DEFAULT_EVENT_PREFIX = "";

  // Enqueue only: never blocks, never fails for lack of a backend. Names are kept as passed.
  static void LogCustomEvent(std::string eventName);
  static void LogCustomEvent(std::string eventName, std::string key, std::string val);
  // One string parameter per entry, in the map's order.
  static void LogCustomEvent(std::string eventName, const std::map<std::string, std::string>& dic);
  // An event built with typed parameters.
  static void LogCustomEvent(EventData eventData);
  static void LogAdTrackingEvent(std::string eventName);

  // Lower case; ' ', '.' and ',' become '_'; then other surrounding white space is trimmed.
  static std::string FormatText(std::string_view value);
  // Logs the prefix, stores it under EVENT_PREFIX_PREF_KEY and saves the store at once.
  static void SetEventPrefix(std::string_view eventPrefix);
  static void Log(std::string_view log);
  // True once every backend of the started manager has reported ready; never false again.
  static bool isReadyForAnalyticsEvents();

  // Key to StringValue / rawValue. Two parameters with one key raise engine::ArgumentError.
  static std::map<std::string, std::string> Convert(const EventData::Paramters& paramters);
  static std::map<std::string, EventData::RawValue> ConvertToObjectDict(const EventData::Paramters& paramters);

  // Once ready: empties the queue, oldest first, handing each event to every backend in
  // registration order; events enqueued meanwhile go in the same call. A backend that throws
  // ends the call (logged); its event is not retried. In test mode (engine/TestMode.h) each
  // event's GetLog() goes to the log first. Called by Update each frame.
  static void DeliverQueuedEvents();
  // Events waiting for delivery.
  static std::size_t QueuedEventCount();
  // Back to the state of a fresh process (empty queue, no backend, not ready). Tests share one
  // process; the game never calls this.
  static void ResetClassState();

 protected:
  // Registers the backends on this object and its active descendants, then waits for them.
  void Start() override;
  void Update() override { DeliverQueuedEvents(); }

 private:
  engine::Routine RegisterAndAwaitServices();
};

}  // namespace nibblewick
