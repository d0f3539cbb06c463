// ServicesExecutableTest.cpp: the real executable started with an operator settings file that
// names a flag service and a collector, both served on 127.0.0.1 by this test: the remote A/B
// variant and the play order reach the game, whose events reach the collector once each; the
// social SDK's copies go to a collector of their own.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "ExecutableRun.h"
#include "support/TestHttpServer.h"

namespace nibblewick::testing {
namespace {

int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(ServicesExecutableTest, RemoteValuesAndEventDeliveryThroughTheRealGame) {
  const auto dir = std::filesystem::temp_directory_path() / ("nibblewick-services-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  TestHttpServer server;
  TestHttpServer socialCollector;
  for (int i = 0; i < 8; ++i) socialCollector.Enqueue({200, {}, "{}"});
  // The flies game moves to the front of the cycle (a negative order is still an order).
  server.Enqueue({200,
                  {{"ETag", "\"e1\""}},
                  R"({"flags":[{"key":"ab_test","value":"variant_x"},)"
                  R"({"key":"game_default_settings","value":{"gameDatas":[{"gameType":3,"order":-1}]}}]})"});
  for (int i = 0; i < 8; ++i) server.Enqueue({200, {}, "{}"});
  const nlohmann::json settings = {
      {"remoteConfig", {{"url", server.BaseUrl()}, {"apiKey", "rc-secret-1"}, {"timeoutSeconds", 5}}},
      {"analytics",
       {{"endpoint", server.BaseUrl()},
        {"apiKey", "an-secret-2"},
        {"social", {{"endpoint", socialCollector.BaseUrl()}, {"apiKey", "so-secret-3"}}}}}};
  std::ofstream(dir / "settings.json") << settings.dump();

  const std::string arguments = "--headless --autoplay --frames 3000 --seed 2 --settings " +
                                (dir / "settings.json").string() + " --data-dir " + (dir / "data").string() + " 2>" +
                                (dir / "stderr.txt").string();
  ASSERT_EQ(RunExecutable("", arguments), 0) << ReadAll(dir / "stderr.txt");

  const std::string log = ReadAll(dir / "data" / "logs" / "nibblewick.log");
  EXPECT_NE(log.find("Game Continue With Remote value"), std::string::npos) << log;
  EXPECT_NE(log.find("ab_test ==> variant_x"), std::string::npos);
  EXPECT_EQ(log.find("rc-secret-1"), std::string::npos);
  EXPECT_EQ(log.find("an-secret-2"), std::string::npos);
  EXPECT_EQ(log.find("so-secret-3"), std::string::npos);

  const auto requests = server.Requests();
  ASSERT_GE(requests.size(), 2u);
  EXPECT_EQ(requests[0].path, "/ofrep/v1/evaluate/flags");
  std::string shipped;
  for (std::size_t i = 1; i < requests.size(); ++i) {
    EXPECT_EQ(requests[i].path, "/batch/");
    shipped += requests[i].body;
  }
  EXPECT_EQ(Occurrences(shipped, "\"event\":\"variant_x\""), 1) << "the A/B event, once";
  EXPECT_NE(shipped.find("\"event\":\"flies_started\""), std::string::npos) << "the first game by the remote order";
  EXPECT_EQ(shipped.find("\"event\":\"termite_started\""), std::string::npos);
  EXPECT_NE(ReadAll(dir / "data" / "analytics" / "events.ndjson").find("variant_x"), std::string::npos);

  std::string social;
  for (const auto& request : socialCollector.Requests()) {
    EXPECT_NE(request.body.find("so-secret-3"), std::string::npos) << "the social destination's own key";
    social += request.body;
  }
  EXPECT_EQ(Occurrences(social, "\"event\":\"variant_x\""), 1) << "the social copy, once, at its own collector";
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace nibblewick::testing
