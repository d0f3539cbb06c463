// OperatorSettings.h: the operator settings file (--settings FILE, JSON): where remote values
// and analytics go, and the test-mode switch. Every key is optional:
//   {"testMode": false,
//    "remoteConfig": {"url": "", "timeoutSeconds": 10, "projectId": "", "apiKey": "",
//                     "platformWaitSeconds": 10},
//    "analytics": {"endpoint": "", "format": "posthog-batch", "apiKey": "",
//                  "social": {"endpoint": "", "format": "posthog-batch", "apiKey": ""}},
//    "offlineEarnings": {"enabled": true, "rate": 0.5, "capHours": 2}}
// The app-analytics client ships to analytics.endpoint; the social SDK's copy of every event
// goes only to a destination of its own (analytics.social), so one collector never counts an
// event twice.
// A bad offlineEarnings value is reported in warnings and its default kept: the game plays on
// without the feature's setting as it would without the file.
// Secrets (the API keys) are kept here and in the requests that need them, never in the log.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/OfflineEarnings.h"

namespace nibblewick::app {

// Where one analytics client's events are shipped.
struct AnalyticsDestination {
  std::string endpoint;                  // empty: events stay in the outbox
  std::string format = "posthog-batch";  // or "ndjson"
  std::string apiKey;
};

struct OperatorSettings {
  std::optional<bool> testMode;  // absent: the build's default
  std::string remoteConfigUrl;   // http(s):// service or document, or file://; empty: local values
  double remoteConfigTimeoutSeconds = 10;
  std::string projectId = "nibblewick-local";
  std::string remoteConfigApiKey;
  double platformWaitSeconds = 10;          // how long start-up waits for the service platform
  AnalyticsDestination appAnalytics;        // analytics.*
  AnalyticsDestination socialAnalytics;     // analytics.social.*; never the app's endpoint
  OfflineEarningsSettings offlineEarnings;  // offlineEarnings.*
  std::vector<std::string> unknownKeys;     // reported as warnings, so a typo is seen
  std::vector<std::string> refusedValues;   // bad offlineEarnings values, one line each, reported as warnings
};

// Throws engine::FormatError with one line (file, key and what is wrong) for an unreadable
// file or one over 1 MiB, text that is not a JSON object or nests too deep, or a value of the
// wrong type or out of range.
OperatorSettings LoadOperatorSettings(const std::string& path);
OperatorSettings ParseOperatorSettings(const std::string& text, const std::string& source);

}  // namespace nibblewick::app
