// DataManager.h: the game's typed access to the preferences store. Ints, floats and strings
// pass straight through; every other type has one fixed encoding, which is the saved format of
// the player's progress and must not change.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "currency/IdleCurrency.h"
#include "engine/devices/PreferencesStore.h"
#include "engine/numbers/Decimal.h"

namespace nibblewick {

// Static facade (no instances) over the one store the app installs. Main thread only. No setter
// flushes the store; callers decide when to Save().
class DataManager {
 public:
  DataManager() = delete;

  // A local wall-clock date and time without time zone, as the game saves it. Microseconds
  // span every year of the saved form (1 to 9999); nanoseconds would not.
  using DateTime = std::chrono::local_time<std::chrono::microseconds>;

  // Makes store the one every call uses from now on and hands back the one used before. Until
  // the app installs one, and after installing null, a fresh in-memory store is used.
  static std::unique_ptr<engine::PreferencesStore> InstallStore(std::unique_ptr<engine::PreferencesStore> store);
  // Each call drops the parsed coin amounts (see GetIdleCurrency), since the caller may write
  // past the facade: ask again for each write rather than keep the reference to write later.
  static engine::PreferencesStore& Store();

  static int GetInt(std::string_view key, int defaultValue);
  static void SetInt(std::string_view key, int value);
  static float GetFloat(std::string_view key, float defaultValue);
  // Raises engine::FormatError for NaN and infinity, which no reader of the game accepts.
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view defaultValue);
  // The empty text for an absent key.
  static std::string GetString(std::string_view key);
  static void SetString(std::string_view key, std::string_view value);

  // Stored as int 1 or 0; true only when the stored int is exactly 1.
  static bool GetBool(std::string_view key, bool defaultValue);
  static void SetBool(std::string_view key, bool flag);

  // Stored as decimal digits. The read trims white space and takes an optional sign and digits;
  // anything else, or a value outside 64 bits, gives defaultValue.
  static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue);
  static void SetLong(std::string_view key, std::int64_t value);

  // Stored as the decimal's plain text ("12.50"). The read takes digits with at most one '.'
  // and nothing else (no sign, no blanks); anything else, or the empty text, gives defaultValue.
  static engine::Decimal GetDecimal(std::string_view key, const engine::Decimal& defaultValue);
  static void SetDecimal(std::string_view key, const engine::Decimal& value);

  // Stored as the coin save form "<mantissa>-<exponent>" ("0.5-3"). An absent key or text
  // without "-" gives defaultValue (Zero in the one-argument form); text with "-" that does not
  // parse raises engine::FormatError naming the key and the text. An amount read or written
  // once is kept parsed until the next write to its key through this facade, the next call of
  // Store() or InstallStore(), or the end of a transaction (whose commit may have failed).
  static MyCurrency::IdleCurrency GetIdleCurrency(std::string_view key);
  static MyCurrency::IdleCurrency GetIdleCurrency(std::string_view key, const MyCurrency::IdleCurrency& defaultValue);
  // Raises engine::FormatError, storing nothing, for a mantissa that is not finite.
  static void SetIdleCurrency(std::string_view key, const MyCurrency::IdleCurrency& value);

  // Stored as "MM/dd/yyyy HH:mm:ss" (the fraction of a second is dropped). An absent key gives
  // the current local time (one-argument form) or defaultValue; present text of another form
  // raises engine::FormatError naming the key and the text.
  static DateTime GetDate(std::string_view key);
  static DateTime GetDate(std::string_view key, DateTime defaultValue);
  // Raises engine::FormatError for a year outside 1 to 9999, which has no saved form.
  static void SetDate(std::string_view key, DateTime dt);

  // Stored as the record's JSON text; T needs nlohmann-json's to_json / from_json. Defined in
  // persistence/DataManagerRecords.h, which the files that store records include. A record
  // whose text would not read back as a T (invalid UTF-8, a NaN written as null) raises
  // engine::FormatError and stores nothing.
  template <class T>
  static void SetObject(std::string_view key, const T& obj);
  // No object for an absent key or empty text. A value of another kind, or text that does not
  // read as a T, is salvaged (see SalvageDamaged) and gives no object.
  template <class T>
  static std::optional<T> GetObject(std::string_view key);
  template <class T>
  static T GetObject(std::string_view key, T obj);

  // The kind the key holds; none when absent.
  static std::optional<engine::PrefKind> KindOf(std::string_view key);
  // The value under key as text whatever its kind ("500" for an int); empty when absent.
  static std::string StoredText(std::string_view key);
  // The one treatment of a damaged saved value: logs an error naming the key, the text and
  // why, keeps the text under key + ".corrupt" and deletes key, so that the reader's default
  // applies and the next save cannot overwrite the only copy.
  static void SalvageDamaged(std::string_view key, std::string_view reason);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  // Removes every key of the app.
  static void DeleteAllData();
  // Writes the store to persistent storage now.
  static void Save();

  // One game action's writes (a purchase, a credited reward with the eaten state that paid it,
  // a level completion) committed together, so that a kill leaves the save before or after
  // the action, never between. Scopes nest; the outermost one commits when it ends, also when
  // an exception ends it: the game's state in memory already holds those writes.
  class Transaction {
   public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
  };

 private:
  static std::string DateTimeToString(DateTime dateTime);
  static DateTime StringToDateTime(std::string_view sDateTime);
};

}  // namespace nibblewick
