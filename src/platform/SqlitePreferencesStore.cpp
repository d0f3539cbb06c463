// SqlitePreferencesStore.cpp: schema, open-time checks and the prepared statements of the store.
#include "platform/SqlitePreferencesStore.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include <fmt/format.h>

#include "engine/diagnostics/Errors.h"

namespace nibblewick::platform {
namespace {

namespace fs = std::filesystem;
using engine::PrefKind;

// Marks a database file as one of our stores ("NbWk" in the header's application id).
constexpr int kApplicationId = 0x4E62576B;
// How long an open or a write waits for another connection's lock before failing, in ms.
constexpr int kBusyTimeoutMs = 2000;

// value has no declared type, so SQLite keeps each value as bound: INTEGER for ints, REAL for
// floats (NULL for NaN, which SQLite cannot hold), TEXT for strings.
constexpr const char* kCreateSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL CHECK (kind IN (0, 1, 2)),"
    " value"
    ") WITHOUT ROWID";

struct DatabaseCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
  void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Edited files may hold doubles beyond float range; converting those would be undefined.
float ToFloat(double value) {
  constexpr double kMax = std::numeric_limits<float>::max();
  if (std::isnan(value) || std::abs(value) <= kMax) return static_cast<float>(value);
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  return value > 0 ? kInfinity : -kInfinity;
}

// The file as an SQLite URI that opens it immutable. Every byte outside the unreserved set is
// escaped, so a '?', '#' or '%' in a folder name stays part of the path.
std::string ImmutableUri(std::string_view path) {
  std::string uri = "file:";
  for (char c : path) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       std::string_view("/-_.~").find(c) != std::string_view::npos;
    if (plain) {
      uri += c;
    } else {
      uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return uri + "?immutable=1";
}

}  // namespace

struct SqlitePreferencesStore::Impl {
  class Query;

  std::string path;
  std::unique_ptr<sqlite3, DatabaseCloser> db;
  Statement select, has, upsert, remove, removeAll, list;

  Impl(const fs::path& file, OpenMode mode);

  [[noreturn]] void Throw(std::string_view reason) const {
    throw engine::Error(fmt::format("preferences store {}: {}", path, reason));
  }
  // A damaged or foreign file raises its own error type, so the caller can tell them apart.
  [[noreturn]] void ThrowSqlite(std::string_view action) const {
    const std::string message =
        fmt::format("preferences store {}: {} failed: {}", path, action, sqlite3_errmsg(db.get()));
    switch (sqlite3_errcode(db.get())) {
      case SQLITE_CORRUPT: throw DamagedStoreError(message);
      case SQLITE_NOTADB: throw ForeignFileError(message);
      case SQLITE_BUSY:
      case SQLITE_LOCKED: throw StoreBusyError(message);
      default: throw engine::Error(message);
    }
  }
  void Check(int rc, std::string_view action) const {
    if (rc != SQLITE_OK) ThrowSqlite(action);
  }

  void Connect(const std::string& name, int flags);
  void OpenForReading();
  bool LogHoldsWrites() const;
  Statement Prepare(const char* sql) const;
  void Exec(const char* sql) const { Check(sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr), sql); }
  // True when the file already carries the game's application id.
  bool CheckOwnership() const;
  void CheckIntegrity() const;
  void UseWriteAheadLog() const;
  void CreateSchema(bool stamped) const;

  template <class T, class ReadColumn>
  T Lookup(std::string_view key, PrefKind kind, T defaultValue, ReadColumn read) const;
  template <class T>
  void Write(std::string_view key, PrefKind kind, T value) const;
};

// One use of a prepared statement: binds left to right, steps, and resets the statement on
// scope exit so that the next use starts clean even after an error.
class SqlitePreferencesStore::Impl::Query {
 public:
  Query(const Impl& store, sqlite3_stmt* stmt, std::string_view action) : store_(store), stmt_(stmt), action_(action) {}
  ~Query() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;

  Query& Bind(std::string_view text) {
    return Checked(sqlite3_bind_text64(stmt_, ++index_, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
  }
  Query& Bind(int value) { return Checked(sqlite3_bind_int(stmt_, ++index_, value)); }
  Query& Bind(float value) { return Checked(sqlite3_bind_double(stmt_, ++index_, static_cast<double>(value))); }

  // True while a row is there to read; false once the statement is done.
  bool Step() {
    int rc = sqlite3_step(stmt_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) store_.ThrowSqlite(action_);
    return rc == SQLITE_ROW;
  }

  int Int(int column) const { return sqlite3_column_int(stmt_, column); }
  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text == nullptr ? std::string() : std::string(text, sqlite3_column_bytes(stmt_, column));
  }
  float Float(int column) const {
    if (sqlite3_column_type(stmt_, column) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
    return ToFloat(sqlite3_column_double(stmt_, column));
  }

 private:
  Query& Checked(int rc) {
    if (rc != SQLITE_OK) store_.ThrowSqlite(action_);
    return *this;
  }

  const Impl& store_;
  sqlite3_stmt* stmt_;
  std::string_view action_;
  int index_ = 0;
};

SqlitePreferencesStore::Impl::Impl(const fs::path& file, OpenMode mode) : path(file.string()) {
  std::error_code ec;
  if (mode != OpenMode::CreateIfMissing && !fs::exists(file, ec)) Throw("no such file");
  if (mode == OpenMode::CreateIfMissing && file.has_parent_path()) {
    fs::create_directories(file.parent_path(), ec);
    if (ec) Throw(fmt::format("cannot create folder {}: {}", file.parent_path().string(), ec.message()));
  }
  if (mode == OpenMode::ReadOnly) {
    OpenForReading();
  } else {
    Connect(path, SQLITE_OPEN_READWRITE | (mode == OpenMode::CreateIfMissing ? SQLITE_OPEN_CREATE : 0));
    if (sqlite3_db_readonly(db.get(), "main") == 1) Throw("the file is read-only");
    const bool stamped = CheckOwnership();
    CheckIntegrity();
    UseWriteAheadLog();
    CreateSchema(stamped);
  }
  select = Prepare("SELECT kind, value FROM prefs WHERE key = ?1");
  has = Prepare("SELECT 1 FROM prefs WHERE key = ?1");
  upsert = Prepare(
      "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
      "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
  remove = Prepare("DELETE FROM prefs WHERE key = ?1");
  removeAll = Prepare("DELETE FROM prefs");
  list = Prepare("SELECT key, kind FROM prefs ORDER BY key");
}

void SqlitePreferencesStore::Impl::Connect(const std::string& name, int flags) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(name.c_str(), &raw, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  db.reset(raw);
  Check(rc, "open");
  sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
}

// NOTE: a reader of a write-ahead-logged file needs the log's index (the -shm file) and makes
// it when it is missing, which a read-only or full disk refuses. Once no log is left (every
// clean close folds it into the main file) the main file is the whole save and is read as an
// immutable file, which needs no index. A log that still holds writes is never skipped.
void SqlitePreferencesStore::Impl::OpenForReading() {
  Connect(path, SQLITE_OPEN_READONLY);
  try {
    CheckOwnership();
    CheckIntegrity();
    return;
  } catch (const engine::Error&) {
    const int code = sqlite3_errcode(db.get());
    if ((code != SQLITE_CANTOPEN && code != SQLITE_IOERR) || LogHoldsWrites()) throw;
  }
  Connect(ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  CheckOwnership();
  CheckIntegrity();
}

bool SqlitePreferencesStore::Impl::LogHoldsWrites() const {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(path + "-wal", ec);
  return !ec && size > 0;
}

Statement SqlitePreferencesStore::Impl::Prepare(const char* sql) const {
  sqlite3_stmt* stmt = nullptr;
  Check(sqlite3_prepare_v3(db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr), sql);
  return Statement(stmt);
}

// Reads only, so a file that is not ours is never modified.
bool SqlitePreferencesStore::Impl::CheckOwnership() const {
  Statement idStatement = Prepare("PRAGMA application_id");
  Query id(*this, idStatement.get(), "read the file header");
  id.Step();
  Statement countStatement = Prepare("SELECT count(*) FROM sqlite_schema");
  Query count(*this, countStatement.get(), "read the file's tables");
  count.Step();
  bool ours = id.Int(0) == kApplicationId;
  bool empty = id.Int(0) == 0 && count.Int(0) == 0;
  if (!ours && !empty) {
    throw ForeignFileError(fmt::format(
        "preferences store {}: the file is not a Nibblewick preferences store; it is left untouched", path));
  }
  return ours;
}

// NOTE: a truncated file opens and reads as empty; without this check the game would start
// afresh and write into it. quick_check reads every page once, a few ms for a save.
void SqlitePreferencesStore::Impl::CheckIntegrity() const {
  Statement statement = Prepare("PRAGMA quick_check(1)");
  Query check(*this, statement.get(), "check the file");
  check.Step();
  if (std::string verdict = check.Text(0); verdict != "ok") {
    throw DamagedStoreError(fmt::format("preferences store {}: the file is damaged ({})", path, verdict));
  }
}

void SqlitePreferencesStore::Impl::UseWriteAheadLog() const {
  Statement statement = Prepare("PRAGMA journal_mode = WAL");
  Query journal(*this, statement.get(), "switch to write-ahead logging");
  journal.Step();
  if (std::string mode = journal.Text(0); mode != "wal") {
    Throw(fmt::format("cannot switch to write-ahead logging (journal mode stays {})", mode));
  }
  // NOTE: in WAL mode NORMAL commits reach the OS with each write, so a killed process keeps
  // them; only a power cut can drop the last commits before a checkpoint, never corrupt the file.
  // FULL would add one disk sync to every coin credited.
  Exec("PRAGMA synchronous = NORMAL");
}

// The write lock taken here is also the open-time test for a read-only or locked file. A file
// that carries the id already is not written: setting it again would rewrite the header, and
// the first write of a session costs the disk syncs of starting the write-ahead log.
void SqlitePreferencesStore::Impl::CreateSchema(bool stamped) const {
  Exec("BEGIN IMMEDIATE");
  Exec(kCreateSchema);
  if (!stamped) Exec(fmt::format("PRAGMA application_id = {}", kApplicationId).c_str());
  Exec("COMMIT");
}

template <class T, class ReadColumn>
T SqlitePreferencesStore::Impl::Lookup(std::string_view key, PrefKind kind, T defaultValue, ReadColumn read) const {
  Query query(*this, select.get(), "read");
  query.Bind(key);
  if (!query.Step() || query.Int(0) != static_cast<int>(kind)) return defaultValue;
  return read(query);
}

template <class T>
void SqlitePreferencesStore::Impl::Write(std::string_view key, PrefKind kind, T value) const {
  Query query(*this, upsert.get(), "write");
  query.Bind(key).Bind(static_cast<int>(kind)).Bind(value);
  query.Step();
}

SqlitePreferencesStore::SqlitePreferencesStore(const fs::path& path, OpenMode mode)
    : impl_(std::make_unique<Impl>(path, mode)) {}

SqlitePreferencesStore::~SqlitePreferencesStore() = default;

int SqlitePreferencesStore::GetInt(std::string_view key, int defaultValue) {
  return impl_->Lookup(key, PrefKind::Int, defaultValue, [](const Impl::Query& q) { return q.Int(1); });
}

float SqlitePreferencesStore::GetFloat(std::string_view key, float defaultValue) {
  return impl_->Lookup(key, PrefKind::Float, defaultValue, [](const Impl::Query& q) { return q.Float(1); });
}

std::string SqlitePreferencesStore::GetString(std::string_view key, std::string_view defaultValue) {
  return impl_->Lookup(key, PrefKind::String, std::string(defaultValue),
                       [](const Impl::Query& q) { return q.Text(1); });
}

void SqlitePreferencesStore::SetInt(std::string_view key, int value) { impl_->Write(key, PrefKind::Int, value); }

void SqlitePreferencesStore::SetFloat(std::string_view key, float value) { impl_->Write(key, PrefKind::Float, value); }

void SqlitePreferencesStore::SetString(std::string_view key, std::string_view value) {
  impl_->Write(key, PrefKind::String, value);
}

bool SqlitePreferencesStore::HasKey(std::string_view key) {
  Impl::Query query(*impl_, impl_->has.get(), "read");
  query.Bind(key);
  return query.Step();
}

void SqlitePreferencesStore::DeleteKey(std::string_view key) {
  Impl::Query query(*impl_, impl_->remove.get(), "delete");
  query.Bind(key);
  query.Step();
}

void SqlitePreferencesStore::DeleteAll() {
  Impl::Query query(*impl_, impl_->removeAll.get(), "delete all");
  query.Step();
}

void SqlitePreferencesStore::Save() {
  int rc = sqlite3_wal_checkpoint_v2(impl_->db.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (rc != SQLITE_OK && rc != SQLITE_BUSY) impl_->ThrowSqlite("save");
}

void SqlitePreferencesStore::BeginTransaction() { impl_->Exec("BEGIN IMMEDIATE"); }

void SqlitePreferencesStore::CommitTransaction() { impl_->Exec("COMMIT"); }

std::vector<engine::PrefKey> SqlitePreferencesStore::ListKeys() {
  Impl::Query query(*impl_, impl_->list.get(), "list keys");
  std::vector<engine::PrefKey> keys;
  while (query.Step()) keys.push_back({query.Text(0), static_cast<PrefKind>(query.Int(1))});
  return keys;
}

}  // namespace nibblewick::platform
