// OperatorSettings.cpp
#include "app/OperatorSettings.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "config/AtomicFile.h"
#include "engine/diagnostics/Errors.h"
#include "persistence/BoundedJson.h"

namespace nibblewick::app {
namespace {

using nlohmann::json;

// The message in Reader::Seconds spells this limit out as 300, so the two change together.
constexpr double kLongestWaitSeconds = 300;
constexpr std::size_t kLongestSettingsFile = std::size_t{1} << 20;  // bytes; the real ones are a few hundred

// Reads the members of one object; each read checks the type and says where a value is wrong.
class Reader {
 public:
  // Unknown keys are gathered here, before any value is read, and do not fail the parse;
  // "analytics." and "foo" are recorded as "analytics.foo". The object is held by reference and
  // must outlive the reader.
  Reader(const json& object, std::string source, std::string prefix, std::vector<std::string>& unknown,
         std::vector<std::string> known)
      : object_(object), source_(std::move(source)), prefix_(std::move(prefix)) {
    for (const auto& [key, value] : object.items()) {
      if (std::find(known.begin(), known.end(), key) == known.end()) unknown.push_back(prefix_ + key);
    }
  }

  // An absent key leaves out untouched, which is how the defaults in the settings structs survive;
  // Flag and Seconds work the same way. A JSON null counts as present and is refused as the wrong
  // type.
  void Text(const char* key, std::string& out) const {
    if (const json* v = Find(key)) {
      if (!v->is_string()) Fail(key, "must be a string");
      out = v->get<std::string>();
    }
  }
  void Flag(const char* key, std::optional<bool>& out) const {
    if (const json* v = Find(key)) {
      if (!v->is_boolean()) Fail(key, "must be true or false");
      out = v->get<bool>();
    }
  }
  void Seconds(const char* key, double& out) const {
    if (const json* v = Find(key)) {
      // The type test comes first because get<double> throws the JSON library's own exception on a
      // non-number. 0 is refused, 0.5 and exactly 300 pass.
      if (!v->is_number() || !(v->get<double>() > 0) || v->get<double>() > kLongestWaitSeconds) {
        Fail(key, "must be a number of seconds above 0 and at most 300");
      }
      out = v->get<double>();
    }
  }
  // Fails unless the text is empty or starts with one of the schemes.
  void Url(const char* key, std::string& out, std::initializer_list<const char*> schemes) const {
    // Text has already stored the value when the scheme is checked, so a refused URL stays in out;
    // the exception from Fail keeps the caller from using it.
    Text(key, out);
    if (out.empty()) return;
    for (const char* scheme : schemes) {
      if (out.rfind(scheme, 0) == 0) return;
    }
    Fail(key, "must be an http://, https:// or file:// URL");  // the value itself may hold credentials
  }
  // Builds the one-line message from source, prefix and key, for example "s.json: analytics.format
  // must be a string".
  [[noreturn]] void Fail(const char* key, const std::string& why) const {
    throw engine::FormatError(source_ + ": " + prefix_ + key + " " + why);
  }

  // The member, or null when absent.
  const json* Find(const char* key) const {
    // Points into the object given to the constructor, so the result lives only as long as that
    // object.
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
  }

 private:
  const json& object_;
  std::string source_;
  std::string prefix_;
};

// A missing section reads as an empty object, so its readers find nothing and the defaults stay.
// That object is static because a reference to it is returned. The prefix serves the error message
// alone.
const json& Section(const json& root, const char* name, const std::string& source, const std::string& prefix = "") {
  static const json empty = json::object();
  auto it = root.find(name);
  if (it == root.end()) return empty;
  if (!it->is_object()) throw engine::FormatError(source + ": " + prefix + name + " must be an object");
  return *it;
}

void ReadDestination(const json& section, const std::string& source, const std::string& prefix,
                     std::vector<std::string> subsections, std::vector<std::string>& unknown,
                     AnalyticsDestination& out) {
  // Names of nested sections count as known, so "social" inside analytics is not reported as a
  // typo. The call for the social section passes none, so another "social" within it is reported.
  std::vector<std::string> known{"endpoint", "format", "apiKey"};
  known.insert(known.end(), subsections.begin(), subsections.end());
  Reader reader(section, source, prefix, unknown, known);
  reader.Url("endpoint", out.endpoint, {"http://", "https://"});
  reader.Text("format", out.format);
  // Runs even when the key is absent; the default format passes. An empty string given in the file
  // does not.
  if (out.format != "posthog-batch" && out.format != "ndjson") {
    reader.Fail("format", "must be \"posthog-batch\" or \"ndjson\"");
  }
  reader.Text("apiKey", out.apiKey);
}

// Each value outside its domain is refused alone, with a line saying what is kept.
void ReadOfflineEarnings(const json& section, const std::string& source, OperatorSettings& s) {
  Reader reader(section, source, "offlineEarnings.", s.unknownKeys, {"enabled", "rate", "capHours"});
  OfflineEarningsSettings& out = s.offlineEarnings;
  const OfflineEarningsSettings defaults;
  // Only records the message. The default survives because out is assigned solely in the branches
  // that accept a value, so one bad key does not affect the other two.
  auto refuse = [&](const char* key, const std::string& why, const std::string& kept) {
    s.refusedValues.push_back(fmt::format("{}: offlineEarnings.{} {}; the default {} is kept", source, key, why, kept));
  };
  if (const json* enabled = reader.Find("enabled")) {
    if (enabled->is_boolean()) {
      out.enabled = enabled->get<bool>();
    } else {
      refuse("enabled", "must be true or false", defaults.enabled ? "true" : "false");
    }
  }
  if (const json* rate = reader.Find("rate")) {
    // Both ends are allowed: 0 and 1 pass, 1.01 is refused. For capHours below, 0 is refused but
    // the upper limit itself passes.
    if (rate->is_number() && rate->get<double>() >= 0 && rate->get<double>() <= 1) {
      out.rate = rate->get<double>();
    } else {
      refuse("rate", "must be a number from 0 to 1", fmt::format("{:g}", defaults.rate));
    }
  }
  if (const json* hours = reader.Find("capHours")) {
    if (hours->is_number() && hours->get<double>() > 0 &&
        hours->get<double>() <= OfflineEarningsSettings::kMostCapHours) {
      out.capHours = hours->get<double>();
    } else {
      refuse("capHours",
             fmt::format("must be a number of hours above 0 and at most {:g}", OfflineEarningsSettings::kMostCapHours),
             fmt::format("{:g}", defaults.capHours));
    }
  }
}

}  // namespace

OperatorSettings ParseOperatorSettings(const std::string& text, const std::string& source) {
  json root;
  try {
    root = ParseBoundedJson(text);
  } catch (const JsonNestingError& e) {
    throw engine::FormatError(source + ": " + e.what());
  } catch (const engine::FormatError&) {
    throw engine::FormatError(source + ": not a JSON object");
  }
  // Valid JSON such as [] or 3 gets this far and is refused here, before the readers look up
  // members by key.
  if (!root.is_object()) throw engine::FormatError(source + ": not a JSON object");
  OperatorSettings s;
  // All readers append to the same s.unknownKeys, so typos from every level end up in one list, in
  // the order the sections are read.
  Reader top(root, source, "", s.unknownKeys, {"testMode", "remoteConfig", "analytics", "offlineEarnings"});
  top.Flag("testMode", s.testMode);

  Reader remote(Section(root, "remoteConfig", source), source, "remoteConfig.", s.unknownKeys,
                {"url", "timeoutSeconds", "projectId", "apiKey", "platformWaitSeconds"});
  remote.Url("url", s.remoteConfigUrl, {"http://", "https://", "file://"});
  remote.Seconds("timeoutSeconds", s.remoteConfigTimeoutSeconds);
  remote.Text("projectId", s.projectId);
  remote.Text("apiKey", s.remoteConfigApiKey);
  remote.Seconds("platformWaitSeconds", s.platformWaitSeconds);

  // This reference is used twice, for the destination itself and to look up "social" inside it. It
  // points into root or the static empty object, both of which outlast the calls.
  const json& analytics = Section(root, "analytics", source);
  ReadDestination(analytics, source, "analytics.", {"social"}, s.unknownKeys, s.appAnalytics);
  ReadDestination(Section(analytics, "social", source, "analytics."), source, "analytics.social.", {}, s.unknownKeys,
                  s.socialAnalytics);
  // Two empty endpoints are allowed, since nothing is shipped then. The test needs both
  // destinations read first and compares the exact text.
  if (!s.socialAnalytics.endpoint.empty() && s.socialAnalytics.endpoint == s.appAnalytics.endpoint) {
    throw engine::FormatError(source +
                              ": analytics.social.endpoint must differ from analytics.endpoint, or the collector "
                              "counts every event twice");
  }
  // Bad values in here are collected rather than thrown, but a section that is not an object still
  // fails the whole parse in Section.
  ReadOfflineEarnings(Section(root, "offlineEarnings", source), source, s);
  return s;
}

OperatorSettings LoadOperatorSettings(const std::string& path) {
  const std::optional<std::string> text = config::ReadWholeFile(path, kLongestSettingsFile);
  if (!text) {
    // errno still has to be the one left by ReadWholeFile, so no other call may come between the
    // read and this test. EFBIG stands for a file above the size limit passed in.
    throw engine::FormatError(
        errno == EFBIG ? fmt::format("the settings file {} is longer than {} bytes", path, kLongestSettingsFile)
                       : fmt::format("cannot read the settings file {}: {}", path, std::strerror(errno)));
  }
  // The path doubles as the source name that opens each error message.
  return ParseOperatorSettings(*text, path);
}

}  // namespace nibblewick::app
