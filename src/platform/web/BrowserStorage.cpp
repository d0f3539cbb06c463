// BrowserStorage.cpp: localStorage through EM_JS. Text crosses as UTF-8 with its length, so a
// text holding U+0000 crosses whole. Each call answers 0 or a malloc'd reason ("QuotaExceededError:
// ..."), turned into engine::Error here.
#include "platform/web/BrowserStorage.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

#include <fmt/format.h>

#include "engine/diagnostics/Errors.h"

// clang-format off
EM_JS(char*, nibblewick_storage_call, (int operation, const char* key, const char* text, int textLength,
                                       char** out, int* outLength), {
  const copy = (value) => {
    const size = lengthBytesUTF8(value) + 1;
    const pointer = _malloc(size);
    stringToUTF8(value, pointer, size);
    return pointer;
  };
  try {
    const storage = globalThis.localStorage;
    if (!storage) return copy('NotSupportedError: this browser keeps no local storage');
    // The key is read up to its first zero byte, unlike the text in the write branch, which is
    // taken by its length.
    const name = UTF8ToString(key);
    if (operation === 0) {
      const item = storage.getItem(name);
      HEAPU32[out >> 2] = item === null ? 0 : copy(item);
      // The length counts UTF-8 bytes, not characters, and leaves out the terminator: "é" gives 2.
      // The shift turns a byte address into an index of 4-byte words, so address 4096 is element
      // 1024.
      HEAP32[outLength >> 2] = item === null ? -1 : lengthBytesUTF8(item);
    } else if (operation === 1) {
      // Decoding exactly textLength bytes keeps a zero byte inside the text; UTF8ToString would
      // stop there.
      storage.setItem(name, new TextDecoder().decode(HEAPU8.subarray(text, text + textLength)));
    } else {
      storage.removeItem(name);
    }
    // The 0 arrives in Call as a null pointer, its sign of success.
    return 0;
  } catch (e) {
    return copy((e && e.name ? e.name : 'Error') + ': ' + (e && e.message ? e.message : String(e)));
  }
});
// clang-format on

namespace nibblewick::platform::BrowserStorage {
namespace {

// The script compares against the bare numbers 0 and 1 and treats anything else as a removal, so
// these values must change together with it.
enum Operation { kRead = 0, kWrite = 1, kRemove = 2 };

// What the player can do about each refusal; the browser's own words follow.
std::string Explain(const std::string& reason) {
  // The prefix test works because the script's catch block puts the exception's name before the
  // colon.
  if (reason.starts_with("QuotaExceededError")) return "the browser's storage for this site is full";
  if (reason.starts_with("SecurityError"))
    return "the browser does not let this page keep data (private browsing or site settings)";
  return "the browser's storage cannot be used";
}

// Only a read touches out and outLength, which is why Write and Remove may pass null for both.
void Call(Operation operation, const std::string& key, const std::string& text, char** out, int* outLength) {
  char* failure =
      nibblewick_storage_call(operation, key.c_str(), text.data(), static_cast<int>(text.size()), out, outLength);
  if (failure == nullptr) return;
  // The reason is copied so that the malloc'd block can be freed before the throw leaves this
  // function.
  const std::string reason(failure);
  std::free(failure);
  throw engine::Error(fmt::format("{} ({})", Explain(reason), reason));
}

}  // namespace

std::optional<std::string> Read(const std::string& key) {
  char* text = nullptr;
  int length = -1;
  Call(kRead, key, {}, &text, &length);
  // An item holding an empty text still comes back as a block with its terminator, so the pointer
  // is not null and the result is an empty string, not nullopt.
  if (text == nullptr) return std::nullopt;
  std::string out(text, static_cast<std::size_t>(length));
  std::free(text);
  return out;
}

void Write(const std::string& key, const std::string& text) { Call(kWrite, key, text, nullptr, nullptr); }

void Remove(const std::string& key) { Call(kRemove, key, {}, nullptr, nullptr); }

}  // namespace nibblewick::platform::BrowserStorage
