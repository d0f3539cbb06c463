// NumberLocale.cpp: the current number locale, its separators from the number backend, and the
// locale-aware float parser built on the culture-independent one.
#include "engine/numbers/NumberLocale.h"

#include <cstdlib>

#include "engine/diagnostics/Errors.h"
#include "engine/numbers/InvariantNumber.h"
#include "engine/numbers/NumberBackend.h"

namespace nibblewick::engine {
namespace {

using Symbols = numbers::LocaleSymbols;

// Keeps one process-wide locale name and the number symbols loaded for it, and translates between
// locale text and culture-independent text. The name is read from the environment at first use
// unless it was set before. A generation counter ties the caches to the name: a change of locale
// raises it, and symbols stamped with an older value are reloaded when next needed. Parsing
// rewrites the text with those symbols and leaves the conversion to InvariantNumber.
struct LocaleState {
  std::string name;
  bool resolved = false;  // false until the environment was read or a locale was pinned
  std::uint64_t generation = 1;
  std::uint64_t symbolsGeneration = 0;
  Symbols symbols;
};

LocaleState& State() {
  static LocaleState state;
  return state;
}

// Symbols start at generation 0 and the locale at 1, so the first call always loads. The stamp is
// set after the load, so a load that throws is tried again next time.
const Symbols& CurrentSymbols() {
  LocaleState& state = State();
  const std::string& name = NumberLocale::Name();
  if (state.symbolsGeneration != state.generation) {
    state.symbols = numbers::LoadLocaleSymbols(name);
    state.symbolsGeneration = state.generation;
  }
  return state.symbols;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool Consume(std::string_view& text, std::string_view token) {
  // An empty token must not count as consumed, or the digit loop below would never end for a
  // locale without a group separator.
  if (token.empty() || !text.starts_with(token)) return false;
  text.remove_prefix(token.size());
  return true;
}

// Rewrites locale text as culture-independent text; nullopt when its shape is wrong.
std::optional<std::string> ToInvariant(std::string_view text, const Symbols& symbols) {
  text = InvariantNumber::TrimBlanks(text);
  std::string out;
  if (Consume(text, symbols.minus) || Consume(text, "-")) {
    out.push_back('-');
  } else if (!Consume(text, symbols.plus)) {
    Consume(text, "+");
  }
  bool anyDigit = false;
  while (!text.empty()) {
    if (IsDigit(text.front())) {
      out.push_back(text.front());
      text.remove_prefix(1);
      anyDigit = true;
    } else if (!(anyDigit && Consume(text, symbols.group))) {
      // Separators are skipped wherever they follow a digit, without checking group sizes: in
      // de_DE "1.234,5" becomes "1234.5".
      break;
    }
  }
  if (Consume(text, symbols.decimal)) {
    out.push_back('.');
    for (; !text.empty() && IsDigit(text.front()); text.remove_prefix(1)) {
      out.push_back(text.front());
    }
  }
  // The exponent is copied unchecked, since InvariantNumber validates the result; it also rejects
  // text without digits.
  if (!text.empty() && (text.front() == 'e' || text.front() == 'E'))
    out.append(text);
  else if (!text.empty())
    return std::nullopt;
  return out;
}

}  // namespace

const std::string& NumberLocale::Name() {
  LocaleState& state = State();
  if (!state.resolved) {
    state.name = FromEnvironment();
    state.resolved = true;
  }
  return state.name;
}

void NumberLocale::Set(std::string_view name) {
  LocaleState& state = State();
  const std::string next = name.empty() ? FromEnvironment() : std::string(name);
  // Setting the same locale again keeps the generation, so cached symbols and formatters stay
  // valid.
  if (state.resolved && next == state.name) return;
  state.name = next;
  state.resolved = true;
  ++state.generation;
}

std::uint64_t NumberLocale::Generation() {
  Name();
  return State().generation;
}

std::string NumberLocale::FromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    std::string name(value);
    name = name.substr(0, name.find_first_of(".@"));  // drop ".UTF-8" and "@euro"
    // Ends the search instead of trying the next variable, so LC_ALL=C wins over LANG=de_DE.
    if (name.empty() || name == "C" || name == "POSIX") break;
    return name;
  }
  return "en_US_POSIX";
}

std::optional<float> NumberLocale::ParseFloat(std::string_view text) {
  const std::optional<std::string> invariant = ToInvariant(text, CurrentSymbols());
  if (!invariant) return std::nullopt;
  try {
    return InvariantNumber::ParseFloat(*invariant);
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

// Symbols are strings because they may take several bytes in UTF-8. An exponent's minus is
// replaced too, and no group separators are added.
std::string NumberLocale::Localize(std::string_view invariantNumber) {
  const Symbols& symbols = CurrentSymbols();
  std::string out;
  for (char c : invariantNumber) {
    if (c == '.')
      out += symbols.decimal;
    else if (c == '-')
      out += symbols.minus;
    else
      out.push_back(c);
  }
  return out;
}

}  // namespace nibblewick::engine
