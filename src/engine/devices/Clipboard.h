// Clipboard.h: the system clipboard's text, for the settings panel's save code. The window
// front end installs the desktop's clipboard; MemoryClipboard keeps the text in this process
// (headless runs, tests).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nibblewick::engine {

// Main thread only.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // The text on the clipboard; none when it holds no text or cannot be read.
  virtual std::optional<std::string> GetText() = 0;
  // Whether the text was put on the clipboard.
  virtual bool SetText(std::string_view text) = 0;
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
