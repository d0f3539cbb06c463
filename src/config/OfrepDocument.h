// OfrepDocument.h: reads a bulk evaluation answer of the OpenFeature Remote Evaluation
// Protocol ({"flags":[{"key":..,"value":..}, {"key":..,"errorCode":..}]}), the body of both the
// service's POST answer and a static document. A remote document is outside input: only string
// and object values are taken, and every refusal is listed so it can be logged.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace nibblewick::config {

struct OfrepDocument {
  // Key to value text: a string value as it stands, an object value as compact JSON.
  std::map<std::string, std::string> values;
  // Keys whose value is a JSON object (the others are strings).
  std::map<std::string, bool> isObject;
  // One line per refused flag (per-flag error, wrong type, bad key, over the limit).
  std::vector<std::string> refusals;
};

inline constexpr std::size_t kMaxFlags = 1000;     // flags taken from one document
inline constexpr std::size_t kMaxKeyLength = 256;  // bytes of one key

// Throws engine::FormatError when the text is not JSON, nests deeper than the shared bound
// (persistence/BoundedJson.h) or has no "flags" array.
OfrepDocument ParseOfrepDocument(const std::string& text);

}  // namespace nibblewick::config
