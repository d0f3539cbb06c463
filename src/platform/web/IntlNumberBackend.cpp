// IntlNumberBackend.cpp: the web build's number backend over the browser's Intl.NumberFormat,
// writing what the desktop's ICU backend writes for the game's patterns. Values go to Intl as
// decimal text (the double's shortest round-trip digits), which Intl rounds exactly, half away
// from zero, as ICU does; a binary double would round 1.005 down. Each formatter lives in the
// page's table of formats for as long as its C++ object.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <string_view>

#include <fmt/format.h>

#include "engine/diagnostics/Errors.h"
#include "engine/numbers/NumberBackend.h"

// clang-format off
// The locale as a tag Intl knows; an unknown or malformed one falls back to English, whose
// number symbols are ICU's root ones.
EM_JS(void, nibblewick_intl_forget, (int id), { delete Module.nibblewickIntl.formats[id]; });

EM_JS(int, nibblewick_intl_make, (const char* locale, int minInteger, int minFraction, int maxFraction,
                                  int grouping), {
  const intl = Module.nibblewickIntl || (Module.nibblewickIntl = {formats: {}, next: 0});
  let tag = UTF8ToString(locale);
  try {
    if (Intl.NumberFormat.supportedLocalesOf([tag]).length === 0) tag = 'en-US';
  } catch (e) {
    tag = 'en-US';
  }
  try {
    intl.formats[intl.next] = new Intl.NumberFormat(tag, {
      minimumIntegerDigits: minInteger, minimumFractionDigits: minFraction,
      maximumFractionDigits: maxFraction, useGrouping: grouping !== 0, roundingMode: 'halfExpand'});
  } catch (e) {
    return -1;
  }
  return intl.next++;
});

// The formatted text, allocated with malloc (the caller frees it).
EM_JS(char*, nibblewick_intl_format, (int id, const char* number), {
  const text = Module.nibblewickIntl.formats[id].format(UTF8ToString(number));
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});

// "decimal\x1fgroup\x1fminus\x1fplus" of the locale, allocated with malloc.
EM_JS(char*, nibblewick_intl_symbols, (const char* locale), {
  let tag = UTF8ToString(locale);
  try {
    if (Intl.NumberFormat.supportedLocalesOf([tag]).length === 0) tag = 'en-US';
  } catch (e) {
    tag = 'en-US';
  }
  const symbol = (options, value, type, fallback) => {
    const part = new Intl.NumberFormat(tag, options).formatToParts(value).find((p) => p.type === type);
    return part ? part.value : fallback;
  };
  const text = [symbol({}, 1.5, 'decimal', '.'), symbol({useGrouping: true}, 1234567, 'group', ','),
                symbol({}, -1, 'minusSign', '-'), symbol({signDisplay: 'always'}, 1, 'plusSign', '+')].join(String.fromCharCode(31));
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});
// clang-format on

namespace nibblewick::engine::numbers {
namespace {

// "en_US_POSIX" is ICU's name for the plain C conventions: English digits and separators.
std::string ToLanguageTag(std::string locale) {
  if (locale == "en_US_POSIX") return "en-US";
  for (char& c : locale) {
    if (c == '_') c = '-';
  }
  return locale;
}

// Takes ownership of text that JavaScript allocated with malloc.
std::string TakeText(char* text) {
  std::string out(text);
  std::free(text);
  return out;
}

// What the pattern asks of Intl; a pattern without a required integer digit still gets one
// from Intl (it has no minimum of zero), which Finish takes away again.
struct PatternShape {
  int minInteger = 0;
  int minFraction = 0;
  int maxFraction = 0;
  bool grouping = false;
};

PatternShape ShapeOf(std::string_view pattern) {
  PatternShape shape;
  const std::size_t point = pattern.find('.');
  for (char c : pattern.substr(0, point)) {
    if (c == '0') ++shape.minInteger;
    if (c == ',') shape.grouping = true;
  }
  if (point != std::string_view::npos) {
    for (char c : pattern.substr(point + 1)) {
      if (c == '0') ++shape.minFraction;
      if (c == '0' || c == '#') ++shape.maxFraction;
    }
  }
  return shape;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class IntlPatternFormatter final : public PatternFormatter {
 public:
  IntlPatternFormatter(int id, bool blankZero) : id_(id), blankZero_(blankZero) {}
  ~IntlPatternFormatter() override { nibblewick_intl_forget(id_); }
  IntlPatternFormatter(const IntlPatternFormatter&) = delete;
  IntlPatternFormatter& operator=(const IntlPatternFormatter&) = delete;

  std::string Format(double value) const override { return FormatDecimal(fmt::format("{}", value)); }

  std::string FormatDecimal(std::string_view invariantNumber) const override {
    return Finish(TakeText(nibblewick_intl_format(id_, std::string(invariantNumber).c_str())));
  }

 private:
  // Where the pattern requires no integer digit: a value rounded to zero is the empty text and
  // the lone integer zero of "0.5" goes.
  std::string Finish(std::string text) const {
    if (!blankZero_) return text;
    bool anyDigit = false;
    bool nonZeroDigit = false;
    for (char c : text) {
      anyDigit = anyDigit || IsDigit(c);
      nonZeroDigit = nonZeroDigit || (IsDigit(c) && c != '0');
    }
    if (anyDigit && !nonZeroDigit) return {};
    const std::size_t first = text.find_first_of("0123456789");
    if (first != std::string::npos && text[first] == '0' && (first + 1 == text.size() || !IsDigit(text[first + 1]))) {
      text.erase(first, 1);
    }
    return text;
  }

  int id_;          // the format's entry in the page's table
  bool blankZero_;  // the pattern requires no integer digit
};

}  // namespace

LocaleSymbols LoadLocaleSymbols(const std::string& locale) {
  const std::string text = TakeText(nibblewick_intl_symbols(ToLanguageTag(locale).c_str()));
  LocaleSymbols symbols;
  std::string* fields[] = {&symbols.decimal, &symbols.group, &symbols.minus, &symbols.plus};
  std::size_t start = 0;
  for (std::string* field : fields) {
    const std::size_t end = text.find('\x1f', start);
    *field = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    start = end == std::string::npos ? text.size() : end + 1;
  }
  return symbols;
}

std::unique_ptr<PatternFormatter> MakePatternFormatter(const std::string& pattern, const std::string& locale) {
  const PatternShape shape = ShapeOf(pattern);
  const int id = nibblewick_intl_make(ToLanguageTag(locale).c_str(), shape.minInteger > 0 ? shape.minInteger : 1,
                                      shape.minFraction, shape.maxFraction, shape.grouping ? 1 : 0);
  if (id < 0)
    throw ArgumentError(fmt::format("number pattern '{}' in locale {}: Intl cannot format it", pattern, locale));
  return std::make_unique<IntlPatternFormatter>(id, shape.minInteger == 0);
}

}  // namespace nibblewick::engine::numbers
