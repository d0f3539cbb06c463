// RetryAfterTest.cpp: the three date forms and what each refuses, and the wait a Retry-After
// header asks for: seconds, a date from the device's clock or from the answer's Date.
#include "engine/devices/RetryAfter.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

namespace nibblewick::engine {
namespace {

constexpr std::int64_t kNow = 1'798'849'800;  // 2027-01-02 00:30:00 UTC

// The standard form of a moment, as a server writes it.
std::string Fixdate(std::int64_t unixSeconds) {
  const auto seconds = static_cast<std::time_t>(unixSeconds);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[40];
  std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &utc);
  return text;
}

TEST(RetryAfterTest, EachDateFormIsReadAndAnythingElseIsRefused) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> unixSeconds;
  };
  const Case cases[] = {
      {"Sun, 06 Nov 1994 08:49:37 GMT", 784'111'777},
      {"Sunday, 06-Nov-94 08:49:37 GMT", 784'111'777},  // 2094 would be over 50 years ahead
      {"Sun Nov  6 08:49:37 1994", 784'111'777},
      {"Tue, 29 Feb 2000 23:59:59 GMT", 951'868'799},
      {"Thursday, 31-Dec-69 00:00:00 GMT", 3'155'673'600},  // 2069 is within 50 years
      {"Fri, 01 Jan 1960 00:00:00 GMT", -315'619'200},
      {"Sun, 6 Nov 1994 08:49:37 GMT", std::nullopt},    // the day has two digits
      {"Sun, 06 Nov 1994 08:49:37 UTC", std::nullopt},   // always GMT
      {"sun, 06 nov 1994 08:49:37 GMT", std::nullopt},   // names are case-sensitive
      {"Sun, 06 Nov 1994 08:49:37 GMT ", std::nullopt},  // nothing after the zone
      {"Sun Nov 6 08:49:37 1994", std::nullopt},         // asctime pads the day with a space
      {"Sunday, 06-Nov-1994 08:49:37 GMT", std::nullopt},
      {"Mon, 29 Feb 2027 00:00:00 GMT", std::nullopt},  // not a leap year
      {"Sat, 31 Apr 1994 00:00:00 GMT", std::nullopt},
      {"Sun, 06 Nov 1994 24:00:00 GMT", std::nullopt},
      {"Sun, 06 Nov 1994 23:60:00 GMT", std::nullopt},
      {"Sun, 00 Nov 1994 08:49:37 GMT", std::nullopt},
      {"Sun, 06 Nox 1994 08:49:37 GMT", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseHttpDate(c.text, kNow), c.unixSeconds) << "\"" << c.text << "\"";
  EXPECT_EQ(ParseHttpDate(Fixdate(kNow), kNow), kNow);
}

TEST(RetryAfterTest, TheWaitComesFromSecondsOrFromADateMeasuredFromTheAnswersDate) {
  struct Case {
    const char* name;
    std::string retryAfter;
    std::string date;  // the answer's Date header; empty: none
    std::optional<double> seconds;
  };
  const Case cases[] = {
      {"seconds", "120", "", 120},
      {"seconds with spaces", " 7 ", "", 7},
      {"no wait", "0", "", 0},
      {"too many digits", "99999999999999999999", "", 1e9},
      {"a date, by the device clock", Fixdate(kNow + 90), "", 90},
      {"a date, by the answer's clock an hour behind", Fixdate(kNow - 3600 + 30), Fixdate(kNow - 3600), 30},
      {"an obsolete date form", "Saturday, 02-Jan-27 00:31:00 GMT", "", 60},
      {"a date already past", Fixdate(kNow - 600), "", 0},
      {"an unreadable Date", Fixdate(kNow + 90), "yesterday", 90},
      {"absent", "", "", std::nullopt},
      {"negative", "-5", "", std::nullopt},
      {"fraction", "1.5", "", std::nullopt},
      {"words", "soon", "", std::nullopt},
  };
  for (const Case& c : cases) {
    HttpTransfer answer;
    if (!c.retryAfter.empty()) answer.headers["retry-after"] = c.retryAfter;
    if (!c.date.empty()) answer.headers["date"] = c.date;
    EXPECT_EQ(RetryAfterSeconds(answer, kNow), c.seconds) << c.name;
  }
}

}  // namespace
}  // namespace nibblewick::engine
