// RetryAfter.cpp: a strict reader of the three date forms (exact spacing, names and field
// widths), except that a two-digit year is taken as the nearest one not over 50 years ahead.
#include "engine/devices/RetryAfter.h"

#include <algorithm>
#include <array>
#include <string>

namespace nibblewick::engine {
namespace {

constexpr std::array<std::string_view, 7> kShortDays = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr std::array<std::string_view, 7> kLongDays = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                       "Friday", "Saturday", "Sunday"};
// Order matters here: Cursor::Month turns the index of the matching name into the month number, so
// "Nov" at index 10 becomes 11. Matching is case-sensitive.
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr double kLongestDelaySeconds = 1e9;  // about 31 years: longer waits are the same as that

// The readers fill this with whatever digits they find, so a day of 99 can sit here until
// IsPossible rejects it.
struct Moment {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// Reads a text from left to right; every step is false once something does not match.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : rest_(text) {}
  bool AtEnd() const { return rest_.empty(); }
  bool Literal(std::string_view expected) {
    // substr stops at the end of the text, so a text that is too short compares unequal instead of
    // being read past its end. A failed match consumes nothing, which lets OneOf and ReadAsctime
    // try an alternative from the same position.
    if (rest_.substr(0, expected.size()) != expected) return false;
    rest_.remove_prefix(expected.size());
    return true;
  }
  // Takes exactly count digits, with no sign or spaces. On failure the position stays put, but out
  // may already have been overwritten.
  bool Digits(std::size_t count, int& out) {
    if (rest_.size() < count) return false;
    out = 0;
    for (std::size_t i = 0; i < count; ++i) {
      if (rest_[i] < '0' || rest_[i] > '9') return false;
      out = out * 10 + (rest_[i] - '0');
    }
    rest_.remove_prefix(count);
    return true;
  }
  template <std::size_t N>
  bool OneOf(const std::array<std::string_view, N>& names, int& index) {
    for (std::size_t i = 0; i < N; ++i) {
      if (Literal(names[i])) {
        index = static_cast<int>(i);
        return true;
      }
    }
    return false;
  }
  bool Month(int& month) {
    if (!OneOf(kMonths, month)) return false;
    ++month;
    return true;
  }
  bool Time(Moment& m) {
    return Digits(2, m.hour) && Literal(":") && Digits(2, m.minute) && Literal(":") && Digits(2, m.second);
  }

 private:
  std::string_view rest_;
};

// "Sun, 06 Nov 1994 08:49:37 GMT"
bool ReadFixdate(std::string_view text, Moment& m) {
  Cursor c(text);
  // The weekday must be a known name, but it is not checked against the date.
  int weekday = 0;
  return c.OneOf(kShortDays, weekday) && c.Literal(", ") && c.Digits(2, m.day) && c.Literal(" ") && c.Month(m.month) &&
         c.Literal(" ") && c.Digits(4, m.year) && c.Literal(" ") && c.Time(m) && c.Literal(" GMT") && c.AtEnd();
}

// "Sunday, 06-Nov-94 08:49:37 GMT"; the century is settled by the caller.
bool ReadRfc850(std::string_view text, Moment& m) {
  Cursor c(text);
  int weekday = 0;
  return c.OneOf(kLongDays, weekday) && c.Literal(", ") && c.Digits(2, m.day) && c.Literal("-") && c.Month(m.month) &&
         c.Literal("-") && c.Digits(2, m.year) && c.Literal(" ") && c.Time(m) && c.Literal(" GMT") && c.AtEnd();
}

// "Sun Nov  6 08:49:37 1994" (a day under 10 has a space before it)
bool ReadAsctime(std::string_view text, Moment& m) {
  Cursor c(text);
  int weekday = 0;
  if (!c.OneOf(kShortDays, weekday) || !c.Literal(" ") || !c.Month(m.month) || !c.Literal(" ")) return false;
  // The space after the month is already consumed, so a second one means a one-digit day: "Nov  6"
  // takes the first branch, "Nov 16" the second.
  if (!(c.Literal(" ") ? c.Digits(1, m.day) : c.Digits(2, m.day))) return false;
  return c.Literal(" ") && c.Time(m) && c.Literal(" ") && c.Digits(4, m.year) && c.AtEnd();
}

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

bool IsPossible(const Moment& m) {
  constexpr std::array<int, 12> kDays = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is tested first because it indexes the table. February has 29 there; the next line
  // rules that day out in common years.
  if (m.month < 1 || m.month > 12 || m.day < 1 || m.day > kDays[static_cast<std::size_t>(m.month - 1)]) return false;
  if (m.month == 2 && m.day == 29 && !IsLeap(m.year)) return false;
  return m.hour < 24 && m.minute < 60 && m.second <= 60;  // 60: a leap second
}

// Days from 1970-01-01 to the date (proleptic Gregorian calendar).
std::int64_t DaysSinceEpoch(int year, int month, int day) {
  // Years are counted from March, so a leap day falls at the end of its year and shifts no later
  // month.
  const int y = month <= 2 ? year - 1 : year;
  // Rounds down for negative y as well: January of year 0 gives y = -1 and era -1, which keeps
  // yearOfEra within 0 to 399.
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yearOfEra = y - era * 400;
  // March counts as month 0 and February as 11. For 6 November: (153 * 8 + 2) / 5 = 245, plus 5 is
  // day 250.
  const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // An era of 400 years has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
  // 1994-11-06 gives 4 * 146097 + 144155 - 719468 = 9075.
  return std::int64_t{era} * 146097 + dayOfEra - 719468;
}

std::int64_t UnixSeconds(const Moment& m) {
  return DaysSinceEpoch(m.year, m.month, m.day) * 86400 + std::int64_t{m.hour} * 3600 + std::int64_t{m.minute} * 60 +
         m.second;
}

// A two-digit year more than 50 years after the device's year is one of the past century.
int FullYear(int twoDigits, std::int64_t nowUnixSeconds) {
  const int thisYear = 1970 + static_cast<int>(nowUnixSeconds / 31'556'952);
  int year = thisYear - thisYear % 100 + twoDigits;
  // With 2025 as the current year, 94 first becomes 2094, which is past 2075, so it ends as 1994;
  // 75 stays 2075.
  if (year > thisYear + 50) year -= 100;
  return year;
}

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<double> DelaySeconds(std::string_view text) {
  // The empty test is needed because all_of is true for an empty range. A sign or a decimal point
  // also makes this none, and the caller then tries the text as a date.
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  double seconds = 0;
  // Capping at every digit keeps the value finite however long the digit string is.
  for (char c : text) seconds = std::min(kLongestDelaySeconds, seconds * 10 + (c - '0'));
  return seconds;
}

}  // namespace

std::optional<std::int64_t> ParseHttpDate(std::string_view text, std::int64_t nowUnixSeconds) {
  Moment m;
  if (!ReadFixdate(text, m) && !ReadAsctime(text, m)) {
    m = {};
    if (!ReadRfc850(text, m)) return std::nullopt;
    m.year = FullYear(m.year, nowUnixSeconds);
  }
  // Checked only once the century is settled, since whether 29 February exists depends on the full
  // year.
  if (!IsPossible(m)) return std::nullopt;
  return UnixSeconds(m);
}

std::optional<double> RetryAfterSeconds(const HttpTransfer& answer, std::int64_t nowUnixSeconds) {
  // Held in a named variable because text is a view into it.
  const std::string header = answer.Header("retry-after");
  const std::string_view text = Trimmed(header);
  if (const auto delay = DelaySeconds(text)) return delay;
  const auto until = ParseHttpDate(text, nowUnixSeconds);
  if (!until) return std::nullopt;
  const std::string dateHeader = answer.Header("date");
  // Measuring from the server's own Date cancels out an error in the device's clock: a Date two
  // minutes before the given time yields 120 whatever the device shows. The device's time steps in
  // when that header is absent or unreadable.
  const std::int64_t from = ParseHttpDate(Trimmed(dateHeader), nowUnixSeconds).value_or(nowUnixSeconds);
  // A time already past gives 0, whereas none means the header could not be understood.
  return static_cast<double>(std::max<std::int64_t>(0, *until - from));
}

}  // namespace nibblewick::engine
