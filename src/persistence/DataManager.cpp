// DataManager.cpp: the installed store and the text encodings of longs, decimals, dates and
// coin amounts.
#include "persistence/DataManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>

#include <fmt/format.h>

#include "engine/diagnostics/Errors.h"
#include "engine/diagnostics/Log.h"
#include "engine/numbers/FloatText.h"
#include "persistence/StoreState.h"

namespace nibblewick {
namespace {

namespace chrono = std::chrono;

std::unique_ptr<engine::PreferencesStore>& Installed() { return CurrentStore::Get().store; }

// DataManager's own way to the store, which keeps the parsed amounts; Store() hands it out.
engine::PreferencesStore& Current() { return *Installed(); }

ParsedCoinAmounts& ParsedCoins() { return CurrentStore::Get().parsedCoins; }

// Text without the separator reads as the caller's default, which is no amount of the store's.
bool IsCoinSaveForm(std::string_view text) { return text.find('-') != std::string_view::npos; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimWhite(std::string_view text) {
  while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
  return text;
}

bool AllDigits(std::string_view text) { return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit); }

std::optional<std::int64_t> ParseLong(std::string_view text) {
  text = TrimWhite(text);
  std::string_view digits = text;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
  if (!AllDigits(digits)) return std::nullopt;
  std::string_view number = text.front() == '+' ? digits : text;  // from_chars takes no '+'
  std::int64_t value = 0;
  auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (ec != std::errc() || end != number.data() + number.size()) return std::nullopt;
  return value;
}

// Digits with at most one '.', at least one digit. Builds the value with exact decimal steps;
// more digits than the decimal holds give no value.
std::optional<engine::Decimal> ParseDecimal(std::string_view text) {
  std::size_t point = text.find('.');
  std::string_view whole = text.substr(0, point);
  std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
  bool digitsOnly =
      std::all_of(whole.begin(), whole.end(), IsDigit) && std::all_of(fraction.begin(), fraction.end(), IsDigit);
  if (!digitsOnly || whole.size() + fraction.size() == 0) return std::nullopt;
  try {
    engine::Decimal value;
    for (char c : whole) value = value * 10 + (c - '0');
    for (char c : fraction) value = value * 10 + (c - '0');
    for (std::size_t left = fraction.size(); left > 0;) {
      std::size_t step = std::min<std::size_t>(left, engine::Decimal::kMaxScale);
      value = value * engine::Decimal::PowerOfTen(-static_cast<int>(step));
      left -= step;
    }
    return value;
  } catch (const engine::Error&) {
    return std::nullopt;
  }
}

// Parses exactly `width` digits at text[at...]; false when any is not a digit.
bool ReadField(std::string_view text, std::size_t at, std::size_t width, int& value) {
  std::string_view field = text.substr(at, width);
  if (field.size() != width || !AllDigits(field)) return false;
  std::from_chars(field.data(), field.data() + width, value);
  return true;
}

DataManager::DateTime LocalNow() {
  auto now = chrono::system_clock::now();
  std::time_t seconds = chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  return DataManager::DateTime(chrono::floor<chrono::microseconds>(now.time_since_epoch()) +
                               chrono::seconds(local.tm_gmtoff));
}

// The shortest text that reads back as the same float.
std::string FloatText(float value) { return engine::FloatText::Shortest(value); }

// Saved text as quoted in messages, cut so that a huge damaged value keeps the line readable.
std::string Excerpt(std::string_view text) {
  constexpr std::size_t kShown = 100;
  if (text.size() <= kShown) return std::string(text);
  return fmt::format("{}... ({} bytes)", text.substr(0, kShown), text.size());
}

// Saved text that is present but does not parse raises an error naming the key and the text,
// so that a damaged save can be found from the log.
template <class Parse>
auto ParseStored(std::string_view key, const std::string& text, Parse parse) {
  try {
    return parse(text);
  } catch (const engine::FormatError& e) {
    throw engine::FormatError(
        fmt::format("saved value under key \"{}\" does not parse: \"{}\" ({})", key, Excerpt(text), e.what()));
  }
}

}  // namespace

std::unique_ptr<engine::PreferencesStore> DataManager::InstallStore(std::unique_ptr<engine::PreferencesStore> store) {
  if (store == nullptr) store = std::make_unique<engine::MemoryPreferencesStore>();
  ParsedCoins().ForgetAll();
  Installed().swap(store);
  return store;
}

// Whoever holds the store may write past DataManager, so no parsed amount is trusted after.
engine::PreferencesStore& DataManager::Store() {
  ParsedCoins().ForgetAll();
  return Current();
}

int DataManager::GetInt(std::string_view key, int defaultValue) { return Current().GetInt(key, defaultValue); }

// Every write forgets its key's parsed amount first, so that a write that fails leaves none.
void DataManager::SetInt(std::string_view key, int value) {
  ParsedCoins().Forget(key);
  Current().SetInt(key, value);
}

float DataManager::GetFloat(std::string_view key, float defaultValue) { return Current().GetFloat(key, defaultValue); }

void DataManager::SetFloat(std::string_view key, float value) {
  if (!std::isfinite(value)) {
    throw engine::FormatError(fmt::format("float for key \"{}\" is not finite ({})", key, FloatText(value)));
  }
  ParsedCoins().Forget(key);
  Current().SetFloat(key, value);
}

std::string DataManager::GetString(std::string_view key, std::string_view defaultValue) {
  return Current().GetString(key, defaultValue);
}

std::string DataManager::GetString(std::string_view key) { return GetString(key, ""); }

void DataManager::SetString(std::string_view key, std::string_view value) {
  ParsedCoins().Forget(key);
  Current().SetString(key, value);
}

bool DataManager::GetBool(std::string_view key, bool defaultValue) { return GetInt(key, defaultValue ? 1 : 0) == 1; }

void DataManager::SetBool(std::string_view key, bool flag) { SetInt(key, flag ? 1 : 0); }

std::int64_t DataManager::GetLong(std::string_view key, std::int64_t defaultValue) {
  if (!HasKey(key)) return defaultValue;
  std::string text = GetString(key);
  std::optional<std::int64_t> value = ParseLong(text);
  if (!value) SalvageDamaged(key, "not a whole number");
  return value.value_or(defaultValue);
}

void DataManager::SetLong(std::string_view key, std::int64_t value) {
  char buffer[24];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  SetString(key, std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

engine::Decimal DataManager::GetDecimal(std::string_view key, const engine::Decimal& defaultValue) {
  std::string text = GetString(key);
  if (text.empty()) return defaultValue;
  std::optional<engine::Decimal> value = ParseDecimal(text);
  if (!value) SalvageDamaged(key, "not a plain decimal");
  return value.value_or(defaultValue);
}

void DataManager::SetDecimal(std::string_view key, const engine::Decimal& value) {
  SetString(key, value.ToInvariantString());
}

MyCurrency::IdleCurrency DataManager::GetIdleCurrency(std::string_view key) {
  return GetIdleCurrency(key, MyCurrency::IdleCurrency::Zero());
}

MyCurrency::IdleCurrency DataManager::GetIdleCurrency(std::string_view key,
                                                      const MyCurrency::IdleCurrency& defaultValue) {
  if (const MyCurrency::IdleCurrency* known = ParsedCoins().Find(key)) return *known;
  const std::string text = GetString(key);
  const MyCurrency::IdleCurrency amount = ParseStored(
      key, text, [&](const std::string& saved) { return MyCurrency::IdleCurrency::FromString(saved, defaultValue); });
  if (IsCoinSaveForm(text)) ParsedCoins().Remember(key, amount);
  return amount;
}

void DataManager::SetIdleCurrency(std::string_view key, const MyCurrency::IdleCurrency& value) {
  if (!std::isfinite(value.Value())) {
    throw engine::FormatError(fmt::format("coin amount for key \"{}\" is not finite ({})", key,
                                          FloatText(static_cast<float>(value.Value()))));
  }
  const std::string text = MyCurrency::IdleCurrency::GetAsStringToSave(value);
  SetString(key, text);
  // As a read of the store would give it back.
  ParsedCoins().Remember(key, MyCurrency::IdleCurrency::FromString(text, MyCurrency::IdleCurrency::Zero()));
}

DataManager::DateTime DataManager::GetDate(std::string_view key) { return GetDate(key, LocalNow()); }

DataManager::DateTime DataManager::GetDate(std::string_view key, DateTime defaultValue) {
  if (!HasKey(key)) return defaultValue;
  return ParseStored(key, GetString(key), [](const std::string& text) { return StringToDateTime(text); });
}

void DataManager::SetDate(std::string_view key, DateTime dt) { SetString(key, DateTimeToString(dt)); }

// A read answers its default for a key of another kind, so the kind shows where two different
// defaults come back.
std::optional<engine::PrefKind> DataManager::KindOf(std::string_view key) {
  if (!HasKey(key)) return std::nullopt;
  if (GetInt(key, 0) == GetInt(key, 1)) return engine::PrefKind::Int;
  if (GetString(key, "0") == GetString(key, "1")) return engine::PrefKind::String;
  return engine::PrefKind::Float;
}

std::string DataManager::StoredText(std::string_view key) {
  switch (KindOf(key).value_or(engine::PrefKind::String)) {
    case engine::PrefKind::Int: return std::to_string(GetInt(key, 0));
    case engine::PrefKind::Float: return FloatText(GetFloat(key, 0));
    case engine::PrefKind::String: return GetString(key);
  }
  return {};
}

void DataManager::SalvageDamaged(std::string_view key, std::string_view reason) {
  const std::string text = StoredText(key);
  engine::Log::Error(fmt::format("saved value of {} is damaged (\"{}\": {}); kept as {}.corrupt, using the default",
                                 key, Excerpt(text), reason, key));
  SetString(std::string(key) + ".corrupt", text);
  DeleteKey(key);
}

bool DataManager::HasKey(std::string_view key) { return Current().HasKey(key); }

void DataManager::DeleteKey(std::string_view key) {
  ParsedCoins().Forget(key);
  Current().DeleteKey(key);
}

void DataManager::DeleteAllData() {
  ParsedCoins().ForgetAll();
  Current().DeleteAll();
}

void DataManager::Save() { Current().Save(); }

std::string DataManager::DateTimeToString(DateTime dateTime) {
  auto day = chrono::floor<chrono::days>(dateTime);
  // NOTE: checked on the day count: a calendar year holds only 16 bits and would wrap first.
  constexpr chrono::local_days kFirstDay{chrono::year(1) / 1 / 1};
  constexpr chrono::local_days kLastDay{chrono::year(9999) / 12 / 31};
  if (day < kFirstDay || day > kLastDay) {
    throw engine::FormatError(fmt::format("{} days from 1970 lie outside the years 1 to 9999 of the saved date form",
                                          day.time_since_epoch().count()));
  }
  chrono::year_month_day date{day};
  chrono::hh_mm_ss time{chrono::floor<chrono::seconds>(dateTime - day)};
  int year = static_cast<int>(date.year());
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()), year, time.hours().count(), time.minutes().count(),
                     time.seconds().count());
}

DataManager::DateTime DataManager::StringToDateTime(std::string_view sDateTime) {
  int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
  bool shaped = sDateTime.size() == 19 && sDateTime[2] == '/' && sDateTime[5] == '/' && sDateTime[10] == ' ' &&
                sDateTime[13] == ':' && sDateTime[16] == ':';
  bool read = shaped && ReadField(sDateTime, 0, 2, month) && ReadField(sDateTime, 3, 2, day) &&
              ReadField(sDateTime, 6, 4, year) && ReadField(sDateTime, 11, 2, hour) &&
              ReadField(sDateTime, 14, 2, minute) && ReadField(sDateTime, 17, 2, second);
  chrono::year_month_day date{chrono::year(year), chrono::month(static_cast<unsigned>(month)),
                              chrono::day(static_cast<unsigned>(day))};
  if (!read || year < 1 || !date.ok() || hour > 23 || minute > 59 || second > 59) {
    throw engine::FormatError("not a date of the form MM/dd/yyyy HH:mm:ss");
  }
  return DateTime(chrono::local_days(date).time_since_epoch() + chrono::hours(hour) + chrono::minutes(minute) +
                  chrono::seconds(second));
}

// [SECTION] Transactions

DataManager::Transaction::Transaction() {
  StoreState& state = CurrentStore::Get();
  if (state.openTransactions == 0) Current().BeginTransaction();
  ++state.openTransactions;
}

// A failed commit is the store's to report (the app's store falls back to memory and logs it);
// a destructor must not throw. Such a commit leaves the store as before the action, and the
// app's store says nothing of it here, so no amount parsed or written during it is trusted.
DataManager::Transaction::~Transaction() {
  if (--CurrentStore::Get().openTransactions > 0) return;
  ParsedCoins().ForgetAll();
  try {
    Current().CommitTransaction();
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("the store could not commit a game action: {}", e.what()));
  }
}
}  // namespace nibblewick
