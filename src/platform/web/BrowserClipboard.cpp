// BrowserClipboard.cpp: each read carries an id; the promise leaves its answer on the Module
// with that id, and Poll() takes only the answer of the newest read. Text crosses as malloc'd
// UTF-8, freed here.
#include "platform/web/BrowserClipboard.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>

// clang-format off
EM_JS(int, nibblewick_clipboard_write, (const char* text, int length), {
  if (!navigator.clipboard || typeof navigator.clipboard.writeText !== 'function') return 0;
  navigator.clipboard.writeText(new TextDecoder().decode(HEAPU8.subarray(text, text + length)))
    .catch((e) => console.warn('the clipboard refused the save code: ' + (e && e.message ? e.message : e)));
  return 1;
});

EM_JS(void, nibblewick_clipboard_read, (int id), {
  const answer = (text, refusal) => { Module.nibblewickClipboardAnswer = {id, text, refusal}; };
  if (!navigator.clipboard || typeof navigator.clipboard.readText !== 'function') {
    answer(null, 'this browser does not let pages read the clipboard');
    return;
  }
  navigator.clipboard.readText().then((text) => answer(text, null), (e) => answer(null,
    'the browser did not allow it (' + (e && e.name ? e.name : 'refused') + ')'));
});

// 0 while the read `id` has no answer; else 1, with malloc'd texts (null where none).
EM_JS(int, nibblewick_clipboard_take, (int id, char** text, char** refusal), {
  const answer = Module.nibblewickClipboardAnswer;
  if (!answer || answer.id !== id) return 0;
  delete Module.nibblewickClipboardAnswer;
  const copy = (value) => {
    if (value === null) return 0;
    const size = lengthBytesUTF8(value) + 1;
    const pointer = _malloc(size);
    stringToUTF8(value, pointer, size);
    return pointer;
  };
  HEAPU32[text >> 2] = copy(answer.text);
  HEAPU32[refusal >> 2] = copy(answer.refusal);
  return 1;
});
// clang-format on

namespace nibblewick::platform {
namespace {

std::optional<std::string> Taken(char* text) {
  const std::unique_ptr<char, decltype(&std::free)> owned(text, std::free);
  if (owned == nullptr) return std::nullopt;
  return std::string(owned.get());
}

}  // namespace

bool BrowserClipboard::SetText(std::string_view text) {
  return nibblewick_clipboard_write(text.data(), static_cast<int>(text.size())) != 0;
}

void BrowserClipboard::RequestText(const std::function<void(engine::ClipboardRead)>& done) {
  pending_ = done;
  nibblewick_clipboard_read(++request_);
}

void BrowserClipboard::Poll() {
  if (!pending_) return;
  char* text = nullptr;
  char* refusal = nullptr;
  if (nibblewick_clipboard_take(request_, &text, &refusal) == 0) return;
  engine::ClipboardRead read{Taken(text), Taken(refusal).value_or("")};
  std::function<void(engine::ClipboardRead)> done = std::move(pending_);
  pending_ = nullptr;
  done(std::move(read));
}

}  // namespace nibblewick::platform
