// InstallId.cpp
#include "app/InstallId.h"

#include <algorithm>
#include <cctype>
#include <random>

#include <fmt/format.h>

#include "config/AtomicFile.h"
#include "engine/diagnostics/Log.h"

namespace nibblewick::app {
namespace {

constexpr const char* kFileName = "install-id";

// A random (version 4) UUID in its usual text form.
std::string NewId() {
  std::random_device device;
  std::uint8_t bytes[16];
  // Each call of the device yields an unsigned int, of which the cast keeps the low eight bits, so
  // sixteen calls fill the id.
  for (auto& b : bytes) b = static_cast<std::uint8_t>(device());
  // The top four bits of byte 6 become 0100 and the top two of byte 8 become 10; 0xff turns into
  // 0x4f and 0xbf.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
  std::string text;
  for (int i = 0; i < 16; ++i) {
    // Hyphens before these bytes give groups of 8-4-4-4-12 digits: 32 digits and 4 hyphens, the 36
    // characters LooksLikeId asks for.
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += fmt::format("{:02x}", bytes[i]);
  }
  return text;
}

// Tests length and alphabet, not where the hyphens stand. The lambda takes unsigned char because
// std::isxdigit is undefined for negative values.
bool LooksLikeId(const std::string& text) {
  return text.size() == 36 &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return c == '-' || std::isxdigit(c); });
}

}  // namespace

std::filesystem::path InstallIdPath(const std::filesystem::path& dataDir) { return dataDir / kFileName; }

std::string LoadOrCreateInstallId(const std::filesystem::path& dataDir) {
  const auto path = InstallIdPath(dataDir);
  if (auto kept = config::ReadWholeFile(path)) {
    // Without a newline find returns npos, and substr then takes the whole text.
    std::string id = kept->substr(0, kept->find('\n'));
    if (LooksLikeId(id)) return id;
    engine::Log::Warning("the install id in " + path.string() + " is damaged; a new one replaces it");
  }
  std::string id = NewId();
  std::string error;
  // A failed write does not stop the start: the new id still serves this run, but the next start
  // will not find it.
  if (!config::WriteFileAtomically(path, id + "\n", error)) {
    engine::Log::Warning("cannot keep the install id in " + path.string() + ": " + error);
  }
  return id;
}

}  // namespace nibblewick::app
