// OperatorSettingsTest.cpp: the operator settings file: every key read, every bad value named,
// every file that cannot serve refused in one line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/OperatorSettings.h"
#include "engine/diagnostics/Errors.h"

namespace nibblewick::app {
namespace {

TEST(OperatorSettingsTest, ReadsEveryKeyAndDefaultsTheRest) {
  const OperatorSettings s = ParseOperatorSettings(
      R"({"testMode": true, "remoteConfig": {"url": "https://flags.example/", "timeoutSeconds": 2.5,
          "projectId": "p1", "apiKey": "k1", "platformWaitSeconds": 3},
          "analytics": {"endpoint": "http://127.0.0.1:9", "format": "ndjson", "apiKey": "k2",
                        "social": {"endpoint": "https://social.example/", "apiKey": "k3", "typo": 0}},
          "extra": 1})",
      "s.json");
  EXPECT_EQ(s.testMode, true);
  EXPECT_EQ(s.remoteConfigUrl, "https://flags.example/");
  EXPECT_DOUBLE_EQ(s.remoteConfigTimeoutSeconds, 2.5);
  EXPECT_EQ(s.projectId, "p1");
  EXPECT_EQ(s.remoteConfigApiKey, "k1");
  EXPECT_DOUBLE_EQ(s.platformWaitSeconds, 3);
  EXPECT_EQ(s.appAnalytics.endpoint, "http://127.0.0.1:9");
  EXPECT_EQ(s.appAnalytics.format, "ndjson");
  EXPECT_EQ(s.appAnalytics.apiKey, "k2");
  EXPECT_EQ(s.socialAnalytics.endpoint, "https://social.example/");
  EXPECT_EQ(s.socialAnalytics.format, "posthog-batch");
  EXPECT_EQ(s.socialAnalytics.apiKey, "k3");
  EXPECT_EQ(s.unknownKeys, (std::vector<std::string>{"extra", "analytics.social.typo"}));

  const OperatorSettings empty = ParseOperatorSettings("{}", "s.json");
  EXPECT_FALSE(empty.testMode.has_value());
  EXPECT_TRUE(empty.remoteConfigUrl.empty());
  EXPECT_DOUBLE_EQ(empty.remoteConfigTimeoutSeconds, 10);
  EXPECT_EQ(empty.appAnalytics.format, "posthog-batch");
  EXPECT_TRUE(empty.socialAnalytics.endpoint.empty()) << "the social copy is shipped only where it is told to go";
}

TEST(OperatorSettingsTest, OfflineEarningsValuesAreReadAndABadOneKeepsItsDefaultWithALine) {
  const OperatorSettings set =
      ParseOperatorSettings(R"({"offlineEarnings": {"enabled": false, "rate": 0.25, "capHours": 8}})", "s.json");
  EXPECT_FALSE(set.offlineEarnings.enabled);
  EXPECT_DOUBLE_EQ(set.offlineEarnings.rate, 0.25);
  EXPECT_DOUBLE_EQ(set.offlineEarnings.capHours, 8);
  EXPECT_TRUE(set.refusedValues.empty());
  const OperatorSettings none = ParseOperatorSettings("{}", "s.json");
  EXPECT_TRUE(none.offlineEarnings.enabled);
  EXPECT_DOUBLE_EQ(none.offlineEarnings.rate, 0.5);
  EXPECT_DOUBLE_EQ(none.offlineEarnings.capHours, 2);

  struct Case {
    const char* section;
    const char* line;
  };
  const Case cases[] = {
      {R"({"enabled": "yes"})", "s.json: offlineEarnings.enabled must be true or false; the default true is kept"},
      {R"({"rate": 1.5})", "s.json: offlineEarnings.rate must be a number from 0 to 1; the default 0.5 is kept"},
      {R"({"rate": -0.1})", "s.json: offlineEarnings.rate must be a number from 0 to 1; the default 0.5 is kept"},
      {R"({"rate": "half"})", "s.json: offlineEarnings.rate must be a number from 0 to 1; the default 0.5 is kept"},
      {R"({"capHours": 0})",
       "s.json: offlineEarnings.capHours must be a number of hours above 0 and at most 168; the default 2 is kept"},
      {R"({"capHours": 1e9})",
       "s.json: offlineEarnings.capHours must be a number of hours above 0 and at most 168; the default 2 is kept"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section);
    const OperatorSettings s =
        ParseOperatorSettings(std::string(R"({"offlineEarnings": )") + c.section + R"(, "testMode": true})", "s.json");
    EXPECT_EQ(s.refusedValues, std::vector<std::string>{c.line});
    EXPECT_TRUE(s.offlineEarnings.enabled);
    EXPECT_DOUBLE_EQ(s.offlineEarnings.rate, 0.5);
    EXPECT_DOUBLE_EQ(s.offlineEarnings.capHours, 2);
    EXPECT_EQ(s.testMode, true) << "the rest of the file still applies";
  }
  EXPECT_EQ(ParseOperatorSettings(R"({"offlineEarnings": {"rat": 1}})", "s.json").unknownKeys,
            std::vector<std::string>{"offlineEarnings.rat"});
  EXPECT_THROW(ParseOperatorSettings(R"({"offlineEarnings": 3})", "s.json"), engine::FormatError);
}

TEST(OperatorSettingsTest, BadValuesAreNamedWithoutTheirText) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"[1]", "s.json: not a JSON object"},
      {"{\"testMode\": 1}", "s.json: testMode must be true or false"},
      {"{\"remoteConfig\": 5}", "s.json: remoteConfig must be an object"},
      {"{\"remoteConfig\": {\"url\": \"ftp://user:secret@host\"}}",
       "s.json: remoteConfig.url must be an http://, https:// or file:// URL"},
      {"{\"remoteConfig\": {\"timeoutSeconds\": 0}}",
       "s.json: remoteConfig.timeoutSeconds must be a number of seconds above 0 and at most 300"},
      {"{\"remoteConfig\": {\"apiKey\": 42}}", "s.json: remoteConfig.apiKey must be a string"},
      {"{\"analytics\": {\"format\": \"xml\"}}", "s.json: analytics.format must be \"posthog-batch\" or \"ndjson\""},
      {"{\"analytics\": {\"endpoint\": \"file:///tmp/x\"}}",
       "s.json: analytics.endpoint must be an http://, https:// or file:// URL"},
      {"{\"analytics\": {\"social\": []}}", "s.json: analytics.social must be an object"},
      {"{\"analytics\": {\"social\": {\"format\": \"csv\"}}}",
       "s.json: analytics.social.format must be \"posthog-batch\" or \"ndjson\""},
      {"{\"analytics\": {\"endpoint\": \"http://c/\", \"social\": {\"endpoint\": \"http://c/\"}}}",
       "s.json: analytics.social.endpoint must differ from analytics.endpoint, or the collector counts every "
       "event twice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      ParseOperatorSettings(c.text, "s.json");
      ADD_FAILURE() << "accepted";
    } catch (const engine::FormatError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(OperatorSettingsTest, AFileThatCannotServeIsOneLineNamingItAndWhy) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("nw-settings-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "folder.json");
  std::ofstream(dir / "deep.json") << "{\"analytics\":" << std::string(100'000, '[') << std::string(100'000, ']')
                                   << "}";
  std::ofstream(dir / "long.json") << "{\"testMode\": true" << std::string(std::size_t{1} << 20, ' ') << "}";
  struct Case {
    std::string path;
    std::string message;
  };
  const Case cases[] = {
      {"/nonexistent/settings.json",
       "cannot read the settings file /nonexistent/settings.json: No such file or directory"},
      {(dir / "folder.json").string(),
       "cannot read the settings file " + (dir / "folder.json").string() + ": Is a directory"},
      // Read whole, these would take all memory.
      {"/dev/zero", "the settings file /dev/zero is longer than 1048576 bytes"},
      {(dir / "long.json").string(),
       "the settings file " + (dir / "long.json").string() + " is longer than 1048576 bytes"},
      {(dir / "deep.json").string(),
       (dir / "deep.json").string() + ": the text nests arrays and objects deeper than 64 levels"},
  };
  for (const Case& c : cases) {
    try {
      LoadOperatorSettings(c.path);
      ADD_FAILURE() << c.path << " accepted";
    } catch (const engine::FormatError& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace nibblewick::app
