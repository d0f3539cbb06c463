// BrowserStorage.h: the page's localStorage, one text item under each key. Every call reaches
// the browser at once: setItem is atomic, so an item holds either the old text or the new one.
// The calls raise engine::Error with the browser's reason when the storage cannot be used: none
// at all, disabled (private browsing, site settings: a SecurityError), or full (a
// QuotaExceededError). Web build only.
#pragma once

#include <optional>
#include <string>

namespace nibblewick::platform::BrowserStorage {

// The item's text; nullopt when there is none.
std::optional<std::string> Read(const std::string& key);
void Write(const std::string& key, const std::string& text);
void Remove(const std::string& key);

}  // namespace nibblewick::platform::BrowserStorage
