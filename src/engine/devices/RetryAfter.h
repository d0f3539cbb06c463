// RetryAfter.h: how long an answer's Retry-After asks the client to wait. The header holds
// either a number of seconds or an HTTP date: the standard form ("Sun, 06 Nov 1994 08:49:37
// GMT") or one of the two obsolete ones ("Sunday, 06-Nov-94 08:49:37 GMT", "Sun Nov  6
// 08:49:37 1994"). A date is measured from the answer's own Date header when it has one, so
// that a device clock that is off neither stretches nor cuts the wait.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/devices/HttpClient.h"

namespace nibblewick::engine {

// Seconds since 1970-01-01 00:00 UTC of an HTTP date in any of the three forms; empty for
// anything else (an impossible day or time included). nowUnixSeconds settles the century of
// a two-digit year: the nearest one not more than 50 years ahead.
std::optional<std::int64_t> ParseHttpDate(std::string_view text, std::int64_t nowUnixSeconds);

// Seconds to wait, 0 for a date already past; empty when the header is absent or unreadable.
// nowUnixSeconds is the device's wall clock, used when the answer has no readable Date.
std::optional<double> RetryAfterSeconds(const HttpTransfer& answer, std::int64_t nowUnixSeconds);

}  // namespace nibblewick::engine
