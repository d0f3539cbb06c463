// Clipboard.h: the system clipboard's text, for the settings panel's save code. The window
// front end installs the desktop's clipboard; MemoryClipboard keeps the text in this process
// (headless runs, tests). A browser answers reads later and only during a user's gesture, so
// reads go through RequestText, answered at once here and a frame or more later there.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace nibblewick::engine {

// What a read of the clipboard gave.
struct ClipboardRead {
  std::optional<std::string> text;  // none when it holds no text or could not be read
  std::string refusal;              // for the player, when the system did not allow the read; else empty
};

// Main thread only.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // The text on the clipboard; none when it holds no text or cannot be read.
  virtual std::optional<std::string> GetText() = 0;
  // Whether the text was put on the clipboard.
  virtual bool SetText(std::string_view text) = 0;
  // Reads the clipboard and hands the result to `done` at once, or from a later Poll() where the
  // system answers asynchronously; a newer request replaces an unanswered one. Call it from the
  // handler of the player's press.
  virtual void RequestText(const std::function<void(ClipboardRead)>& done) { done({GetText(), {}}); }
  // Hands over an answer that arrived since the last frame (Engine::Step calls it).
  virtual void Poll() {}
};

class MemoryClipboard : public Clipboard {
 public:
  std::optional<std::string> GetText() override { return text_; }
  bool SetText(std::string_view text) override {
    text_ = std::string(text);
    return true;
  }

 private:
  std::optional<std::string> text_;  // none until something was copied
};

}  // namespace nibblewick::engine
