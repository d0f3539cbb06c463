// OfrepDocument.cpp
#include "config/OfrepDocument.h"

#include <nlohmann/json.hpp>

#include "engine/diagnostics/Errors.h"
#include "persistence/BoundedJson.h"

namespace nibblewick::config {
namespace {

using nlohmann::json;

// Reads a flag-evaluation answer into a table of key to text, with a list of the entries it turned
// down. A text that is not a usable document throws engine::FormatError, while a single bad flag
// only adds Refusal's reason to the list and the rest are still read. Refusal also vouches for the
// key and the value, so the loop can read both without further checks.
std::string QuotedKey(const json& flag) {
  const auto key = flag.find("key");
  if (key == flag.end() || !key->is_string()) return "(no key)";
  std::string quoted = key->get<std::string>().substr(0, 64);
  quoted.insert(quoted.begin(), '"');
  quoted.push_back('"');
  return quoted;
}

// Empty when the flag is taken; otherwise why not.
std::string Refusal(const json& flag) {
  if (!flag.is_object()) return "an entry that is not an object";
  const auto key = flag.find("key");
  if (key == flag.end() || !key->is_string() || key->get<std::string>().empty()) return "an entry without a key";
  if (key->get<std::string>().size() > kMaxKeyLength) return "a key longer than 256 bytes";
  // An errorCode refuses the flag even when a value came with it.
  if (const auto code = flag.find("errorCode"); code != flag.end()) {
    return "flag " + QuotedKey(flag) + " came with error " +
           (code->is_string() ? code->get<std::string>() : code->dump());
  }
  const auto value = flag.find("value");
  if (value == flag.end()) return "flag " + QuotedKey(flag) + " has no value";
  if (!value->is_string() && !value->is_object()) {
    return "flag " + QuotedKey(flag) + " has a value of type " + value->type_name() + ", not a string or an object";
  }
  return {};
}

}  // namespace

OfrepDocument ParseOfrepDocument(const std::string& text) {
  json document;
  try {
    document = ParseBoundedJson(text);
  } catch (const JsonNestingError&) {
    throw engine::FormatError("the answer nests arrays and objects deeper than " + std::to_string(kDeepestJsonNesting) +
                              " levels");
  } catch (const engine::FormatError&) {
    throw engine::FormatError("the answer is not JSON");
  }
  if (!document.is_object() || !document.contains("flags") || !document["flags"].is_array()) {
    throw engine::FormatError("the answer has no \"flags\" array");
  }
  OfrepDocument result;
  for (const json& flag : document["flags"]) {
    if (std::string why = Refusal(flag); !why.empty()) {
      result.refusals.push_back(why);
      continue;
    }
    // Only distinct accepted keys count towards the limit. Once it is reached, the next acceptable
    // flag ends the loop, so later entries are neither taken nor listed.
    if (result.values.size() == kMaxFlags) {
      result.refusals.push_back("flags beyond the first 1000 are left out");
      break;
    }
    const std::string key = flag["key"].get<std::string>();
    const json& value = flag["value"];
    // A string is kept without its JSON quotes and an object as its JSON text, so the string "{}"
    // and the object {} both become {}; isObject tells them apart. A repeated key replaces both
    // the text and the mark.
    result.values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    result.isObject[key] = value.is_object();
  }
  return result;
}

}  // namespace nibblewick::config
