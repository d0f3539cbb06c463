// IAnalyticsService.h: an analytics backend. Backends are components under the analytics
// manager's object; the manager hands them the queued events once every one is ready.
#pragma once

namespace nibblewick {

class EventData;

class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;

  // True when the backend can accept events; polled once per second until it is.
  virtual bool Initilized() = 0;
  // Delivers one event; called in the frame loop's update phase. An exception ends that
  // frame's delivery (the event is dropped for the later backends and logged).
  virtual void LogCustomEvent(const EventData& eventData) = 0;
};

}  // namespace nibblewick
