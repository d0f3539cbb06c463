// OfrepDocumentFuzzer.cpp: an answer of the flag service of any content. Reading gives a
// document or one format error; a document keeps to the limits on flags and keys, and each
// object value is compact JSON that reads again within the nesting bound.
#include <cstddef>
#include <cstdint>
#include <string>

#include "config/OfrepDocument.h"
#include "engine/diagnostics/Errors.h"
#include "persistence/BoundedJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace nibblewick;
  config::OfrepDocument document;
  try {
    document = config::ParseOfrepDocument(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const engine::FormatError&) {
    return 0;
  }
  if (document.values.size() > config::kMaxFlags) __builtin_trap();
  for (const auto& [key, value] : document.values) {
    if (key.empty() || key.size() > config::kMaxKeyLength) __builtin_trap();
    if (!document.isObject.at(key)) continue;
    if (ParseBoundedJson(value).dump() != value) __builtin_trap();  // throws, and so fails, when it does not read
  }
  return 0;
}
