// Uuid7.h: time-ordered UUIDs (version 7): 48 bits of Unix time in milliseconds, then random
// bits. Each analytics event gets one when it is logged and keeps it through every retry, so
// a collector can drop duplicates.
#pragma once

#include <cstdint>
#include <string>

namespace nibblewick::analytics {

// Text form, lower-case hex with dashes; unixMs is the event's time.
std::string NewUuid7(std::int64_t unixMs);

}  // namespace nibblewick::analytics
