// PrefsCommand.cpp: argument parsing and the four actions of the prefs tool. It opens the SQLite
// store directly, never the in-memory fallback, so a failure is reported rather than hidden.
#include "app/PrefsCommand.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>
#include <memory>
#include <optional>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "engine/diagnostics/Errors.h"
#include "platform/DataDirLock.h"
#include "platform/SqlitePreferencesStore.h"

namespace nibblewick::app {
namespace {

using engine::PrefKind;
using platform::SqlitePreferencesStore;

constexpr int kExitStoreProblem = 1;
constexpr int kExitBadArguments = 2;

// Keeps one entry per line whatever the text holds: backslash, tab, line breaks and other
// control bytes are written as escapes.
std::string Escape(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '\\': escaped += "\\\\"; break;
      case '\t': escaped += "\\t"; break;
      case '\n': escaped += "\\n"; break;
      case '\r': escaped += "\\r"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
          escaped += fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
        } else {
          escaped += c;
        }
    }
  }
  return escaped;
}

// The shortest text that reads back as the same float.
std::string FloatText(float value) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, end);
}

std::string ValueText(SqlitePreferencesStore& store, const engine::PrefKey& entry) {
  switch (entry.kind) {
    case PrefKind::Int: return std::to_string(store.GetInt(entry.key, 0));
    case PrefKind::Float: return FloatText(store.GetFloat(entry.key, 0));
    case PrefKind::String: return Escape(store.GetString(entry.key, ""));
  }
  return {};
}

void PrintEntry(SqlitePreferencesStore& store, const engine::PrefKey& entry, std::ostream& out) {
  out << Escape(entry.key) << '\t' << engine::PrefKindName(entry.kind) << '\t' << ValueText(store, entry) << '\n';
}

std::optional<engine::PrefKey> FindKey(SqlitePreferencesStore& store, const std::string& key) {
  for (auto& entry : store.ListKeys()) {
    if (entry.key == key) return entry;
  }
  return std::nullopt;
}

// The whole text must be the number.
template <class T>
bool ParseWhole(const std::string& text, T& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

struct Request {
  std::string dataDir;
  std::string key;
  std::string kind;
  std::string value;
};

// Returns an error line when the value does not fit the kind.
std::optional<std::string> Store(SqlitePreferencesStore& store, const Request& r) {
  if (r.kind == "int") {
    int value = 0;
    if (!ParseWhole(r.value, value)) return fmt::format("\"{}\" is not a 32-bit int", r.value);
    store.SetInt(r.key, value);
  } else if (r.kind == "float") {
    float value = 0;
    // The store keeps NaN as NULL, and no reader of the game takes NaN or infinity.
    if (!ParseWhole(r.value, value) || !std::isfinite(value))
      return fmt::format("\"{}\" is not a finite float", r.value);
    store.SetFloat(r.key, value);
  } else {
    store.SetString(r.key, r.value);
  }
  store.Save();
  return std::nullopt;
}

constexpr std::string_view kActions[] = {"dump", "get", "set", "delete"};

// The first word that is neither an option nor the folder after --data-dir, when it names no
// action (CLI11 would only say that an action is required).
std::optional<std::string> UnknownAction(const std::vector<std::string>& args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--data-dir") {
      ++i;
    } else if (args[i] == "--") {
      return std::nullopt;
    } else if (!args[i].starts_with("-")) {
      bool known = std::find(std::begin(kActions), std::end(kActions), args[i]) != std::end(kActions);
      return known ? std::nullopt : std::optional<std::string>(args[i]);
    }
  }
  return std::nullopt;
}

// NOTE: for CLI11 every word after "--" is a value, so "set K string -- -5-3 --data-dir D"
// would take the data dir for more values. "--" here protects the one value after it; the
// words that follow are options again.
std::optional<std::string> TakeProtectedValue(std::vector<std::string>& args) {
  auto separator = std::find(args.begin(), args.end(), "--");
  if (separator == args.end() || separator + 1 == args.end()) return std::nullopt;
  std::string value = *(separator + 1);
  args.erase(separator, separator + 2);
  return value;
}

SqlitePreferencesStore::OpenMode ModeFor(const CLI::App* set, const CLI::App* remove) {
  if (set->parsed()) return SqlitePreferencesStore::OpenMode::CreateIfMissing;
  // Reading needs no write access: a read-only save can still be inspected.
  return remove->parsed() ? SqlitePreferencesStore::OpenMode::ExistingOnly : SqlitePreferencesStore::OpenMode::ReadOnly;
}

}  // namespace

int RunPrefsCommand(const std::vector<std::string>& args) { return RunPrefsCommand(args, std::cout, std::cerr); }

int RunPrefsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Request r;
  r.dataDir = DefaultDataDir();
  CLI::App cli{
      "Inspect or edit the saved preferences. Values are printed as "
      "KEY<tab>KIND<tab>VALUE, with control characters escaped.",
      "nibblewick prefs"};
  cli.require_subcommand(1);
  cli.fallthrough();
  cli.add_option("--data-dir", r.dataDir, "Data dir holding prefs.sqlite3");
  auto* dump = cli.add_subcommand("dump", "Print every key, its kind and its value, sorted by key");
  auto* get = cli.add_subcommand("get", "Print one key, its kind and its value");
  get->add_option("key", r.key, "The key")->required();
  auto* set = cli.add_subcommand("set", "Store a value (use -- before a value starting with -)");
  set->add_option("key", r.key, "The key")->required();
  set->add_option("kind", r.kind, "int, float or string")->required()->check(CLI::IsMember({"int", "float", "string"}));
  auto* valueOpt = set->add_option("value", r.value, "The value");
  auto* remove = cli.add_subcommand("delete", "Remove a key");
  remove->add_option("key", r.key, "The key")->required();

  if (std::optional<std::string> unknown = UnknownAction(args)) {
    err << "nibblewick prefs: unknown action \"" << Escape(*unknown) << "\"; use dump, get, set or delete\n";
    return kExitBadArguments;
  }
  std::vector<std::string> words = args;
  const std::optional<std::string> protectedValue = TakeProtectedValue(words);
  std::vector<std::string> reversed(words.rbegin(), words.rend());  // CLI11 takes them last first
  try {
    cli.parse(reversed);
    if (set->parsed() && protectedValue.has_value() == static_cast<bool>(*valueOpt)) {
      throw CLI::ValidationError("set", "needs exactly one value after the kind");
    }
    if (protectedValue) r.value = *protectedValue;
  } catch (const CLI::Success&) {
    out << cli.help();
    return 0;
  } catch (const CLI::ParseError& e) {
    err << "nibblewick prefs: " << FirstLine(e.what()) << '\n';
    return kExitBadArguments;
  }

  // A running game holds the data dir and would write its own values over an edit; reading
  // needs no lock.
  std::unique_ptr<platform::DataDirLock> lock;
  if (set->parsed() || remove->parsed()) {
    std::string lockError;
    lock = platform::DataDirLock::Acquire(r.dataDir, lockError);
    if (!lock) {
      err << "nibblewick prefs: " << lockError << '\n';
      return kExitStoreProblem;
    }
  }
  auto path = std::filesystem::path(r.dataDir) / SqlitePreferencesStore::kFileName;
  try {
    SqlitePreferencesStore store(path, ModeFor(set, remove));
    if (dump->parsed()) {
      for (const auto& entry : store.ListKeys()) PrintEntry(store, entry, out);
      return 0;
    }
    if (set->parsed()) {
      std::optional<std::string> problem = Store(store, r);
      if (problem) err << "nibblewick prefs: " << *problem << '\n';
      return problem ? kExitBadArguments : 0;
    }
    std::optional<engine::PrefKey> entry = FindKey(store, r.key);
    if (!entry) {
      err << "nibblewick prefs: no key \"" << Escape(r.key) << "\" in " << path.string() << '\n';
      return kExitStoreProblem;
    }
    if (get->parsed()) PrintEntry(store, *entry, out);
    if (remove->parsed()) {
      store.DeleteKey(r.key);
      store.Save();
    }
    return 0;
  } catch (const engine::Error& e) {
    err << "nibblewick prefs: " << e.what() << '\n';
    return kExitStoreProblem;
  }
}

}  // namespace nibblewick::app
