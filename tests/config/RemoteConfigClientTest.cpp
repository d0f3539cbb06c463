// RemoteConfigClientTest.cpp: the remote-configuration client over libcurl against a scripted
// flag service on 127.0.0.1, with a hand-driven wall clock.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "config/RemoteConfigClient.h"
#include "engine/diagnostics/Log.h"
#include "platform/CurlHttpClient.h"
#include "support/TestHttpServer.h"

namespace nibblewick::config {
namespace {

using nibblewick::testing::TestHttpServer;
using Reply = TestHttpServer::Reply;

// Tests queue replies on a local server, build a client with MakeClient and drive it through Fetch
// and Activate; fetched values come into force only on activation. The client reads its time from
// now_, so intervals and waits pass by adding milliseconds, while real time is spent only on the
// transfers. State is kept in folder_, so a second client on the same folder acts as the game
// after a restart, and deleting the folder gives a fresh install. Reasons for failures are checked
// in the captured log.
constexpr std::int64_t kStart = 1'800'000'000'000;  // ms since 1970

// The entries are raw JSON separated by commas; an empty string gives an empty array, which is
// still a valid answer.
std::string Flags(const std::string& entries) { return R"({"flags":[)" + entries + "]}"; }

// [[[...]]], levels deep.
std::string Nested(std::size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); }

class RemoteConfigClientTest : public ::testing::Test {
 protected:
  RemoteConfigClientTest() {
    folder_ =
        std::filesystem::temp_directory_path() / ("nibblewick-rc-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // State left by an earlier run with the same process id would put old values in force. The
    // folder is not created here: the client has to cope without it, and tests that place files in
    // it create it first.
    std::filesystem::remove_all(folder_);
  }
  ~RemoteConfigClientTest() override { std::filesystem::remove_all(folder_); }

  std::unique_ptr<RemoteConfigClient> MakeClient(const std::string& url = {}, double timeout = 5) {
    RemoteConfigConnection connection;
    connection.url = url.empty() ? server_.BaseUrl() : url;
    connection.timeoutSeconds = timeout;
    connection.apiKey = "sekret-token-123";
    connection.targetingKey = "install-42";
    connection.stateFolder = folder_;
    // The clock reads now_ at each call, so moving it also affects clients that already exist. The
    // client holds pointers to http_ and to this fixture and must not outlive them.
    auto client = std::make_unique<RemoteConfigClient>(&http_, connection, [this] { return now_; });
    // The first number is the minimum interval between fetches, 10 seconds. Tests move the clock
    // by more than that when they expect another request.
    client->SetConfigSettingsAsync({10'000, 0});
    client->SetDefaultsAsync({{"ab_test", "ab_default"}, {"settings", R"({"a":1})"}});
    return client;
  }

  // Polls as the frame loop does until the fetch has finished; true when it succeeded.
  bool Fetch(RemoteConfigClient& client) {
    // A fetch inside the minimum interval also ends in success, without a request, so tests that
    // care count the server's requests as well.
    auto task = client.FetchAsync();
    // The limit uses the real clock because now_ stands still during the loop; a fetch that hangs
    // fails the test after ten seconds instead of blocking it.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!task->IsCompleted() && std::chrono::steady_clock::now() < giveUp) {
      http_.Poll();
      client.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(task->IsCompleted());
    return !task->IsFaulted();
  }

  // Activation finishes without polling. The result is true only when newly fetched values came
  // into force, so it is false after a 304 or a failed fetch.
  static bool Activate(RemoteConfigClient& client) {
    auto task = client.ActivateAsync();
    EXPECT_TRUE(task->IsCompleted());
    return task->result;
  }

  TestHttpServer server_;
  platform::CurlHttpClient http_;
  std::int64_t now_ = kStart;
  std::filesystem::path folder_;
  engine::ScopedLogCapture log_;
};

TEST_F(RemoteConfigClientTest, PostsTheEvaluationContextAndRevalidatesWithTheETag) {
  // Replies are served in the order they are queued, one for each request.
  server_.Enqueue({200, {{"ETag", "\"v1\""}}, Flags(R"({"key":"ab_test","value":"blue"})")});
  server_.Enqueue({304, {}, ""});
  auto client = MakeClient();

  ASSERT_TRUE(Fetch(*client));
  EXPECT_TRUE(Activate(*client));
  EXPECT_EQ(client->GetValue("ab_test").StringValue(), "blue");
  // Past the 10-second interval; otherwise the second fetch would succeed without asking the
  // server, and the 304 would stay unused.
  now_ += 20'000;
  ASSERT_TRUE(Fetch(*client));
  EXPECT_FALSE(Activate(*client)) << "a 304 brings nothing new to activate";
  EXPECT_EQ(client->GetValue("ab_test").StringValue(), "blue");

  const auto requests = server_.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].path, "/ofrep/v1/evaluate/flags");
  EXPECT_EQ(requests[0].body, R"({"context":{"targetingKey":"install-42"}})");
  EXPECT_EQ(requests[0].headers.at("authorization"), "Bearer sekret-token-123");
  // Nothing has been fetched yet, so there is no tag to send. The second request returns the tag
  // with its quotation marks, exactly as received.
  EXPECT_EQ(requests[0].headers.count("if-none-match"), 0u);
  EXPECT_EQ(requests[1].headers.at("if-none-match"), "\"v1\"");
  // Looks for the start of the API key rather than the whole of it, so a shortened key in a log
  // line is caught too.
  for (const auto& line : log_.Sink().Lines())
    EXPECT_EQ(line.message.find("sekret"), std::string::npos) << line.message;
}

TEST_F(RemoteConfigClientTest, FailedAnswersKeepTheValuesAlreadyInForce) {
  struct Case {
    const char* name = nullptr;
    Reply reply;
    const char* logged = nullptr;
  };
  // The number 1e999 is beyond the range of a double and makes the whole answer unusable, not just
  // its flag. The too-large body is 2 << 20 = 2,097,152 blanks.
  const Case cases[] = {
      {"server error", {500, {}, "oops"}, "the service answered 500"},
      {"not json", {200, {}, "<html>down</html>"}, "not JSON"},
      {"a number out of range", {200, {}, Flags(R"({"key":"ab_test","value":1e999})")}, "not JSON"},
      {"no flags array", {200, {}, R"({"flag":[]})"}, "no \"flags\" array"},
      {"too large", {200, {}, std::string(2 << 20, ' ')}, "larger than"},
      // 200 KB, yet its value once overflowed the stack when it was written out.
      {"nested 100,000 deep",
       {200, {}, Flags(R"({"key":"settings","value":{"v":)" + Nested(100'000) + "}}")},
       "nests arrays and objects deeper than 64 levels"},
      // Last: the server sleeps through its answer while the client has given up.
      {"too slow", {200, {}, Flags(""), std::chrono::milliseconds(700)}, "did not answer in time"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without saved state, the value "kept" can only come from this case's own first reply.
    std::filesystem::remove_all(folder_);
    server_.Enqueue({200, {}, Flags(R"({"key":"ab_test","value":"kept"})")});
    server_.Enqueue(c.reply);
    // The timeout of 0.3 seconds is shorter than the 700 ms that the slow reply is held back.
    auto client = MakeClient({}, 0.3);
    ASSERT_TRUE(Fetch(*client));
    Activate(*client);
    now_ += 20'000;
    // Drops what the good fetch logged, so the warning found below belongs to the failed one.
    log_.Sink().Clear();
    EXPECT_FALSE(Fetch(*client));
    EXPECT_EQ(client->GetLastFetchStatus(), LastFetchStatus::Failure);
    EXPECT_FALSE(Activate(*client));
    EXPECT_EQ(client->GetValue("ab_test").StringValue(), "kept");
    EXPECT_TRUE(log_.Sink().HasContaining(engine::LogLevel::Warning, c.logged));
  }
}

TEST_F(RemoteConfigClientTest, RateLimitWaitsForRetryAfterInSecondsOrAsADate) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> headers;
    // The wait the client must observe, counted from the moment of the 429; 0 means that it may
    // ask again at once.
    std::int64_t waitMs;
  };
  // The client's clock starts at Fri, 15 Jan 2027 08:00:00 GMT.
  const Case cases[] = {
      {"seconds", {{"Retry-After", "30"}}, 30'000},
      {"a date", {{"Retry-After", "Fri, 15 Jan 2027 08:00:45 GMT"}}, 45'000},
      {"a date by the service's clock, an hour behind",
       {{"Date", "Fri, 15 Jan 2027 07:00:00 GMT"}, {"Retry-After", "Fri, 15 Jan 2027 07:00:40 GMT"}},
       40'000},
      {"a date already past", {{"Retry-After", "Thu, 14 Jan 2027 08:00:00 GMT"}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(folder_);
    // The dates in the headers are fixed, so each case has to start from the same moment. In the
    // third case 07:00:40 is already past on the client's clock; measured against the Date
    // header's 07:00:00 it is 40 seconds ahead.
    now_ = kStart;
    // The server's list of requests grows over all the cases, so counts are taken relative to this
    // one.
    const std::size_t before = server_.Requests().size();
    server_.Enqueue({429, c.headers, ""});
    server_.Enqueue({200, {}, Flags(R"({"key":"ab_test","value":"late"})")});
    auto client = MakeClient();
    EXPECT_FALSE(Fetch(*client));
    // In the case without a wait the clock does not move between the two fetches, which shows that
    // a refused fetch does not start the minimum interval.
    if (c.waitMs > 0) {
      now_ += c.waitMs - 1'000;
      // The new client replaces the old one and learns of the wait from the state folder. For 30
      // seconds it asks at 29, which fails without a request, and then at 31, which goes through.
      EXPECT_FALSE(Fetch(*(client = MakeClient()))) << "the wait holds across a restart";
      EXPECT_EQ(server_.Requests().size(), before + 1);
      now_ += 2'000;
    }
    EXPECT_TRUE(Fetch(*client));
    EXPECT_EQ(server_.Requests().size(), before + 2);
  }
}

TEST_F(RemoteConfigClientTest, RefusedCredentialsStopFetchingForTheSession) {
  server_.Enqueue({401, {}, ""});
  auto client = MakeClient();
  EXPECT_FALSE(Fetch(*client));
  // Far beyond the minimum interval, so the missing second request is due to the refusal alone.
  // The same client is used, as the stop lasts for the session.
  now_ += 60'000;
  EXPECT_FALSE(Fetch(*client));
  EXPECT_EQ(server_.Requests().size(), 1u);
  EXPECT_TRUE(log_.Sink().HasContaining(engine::LogLevel::Error, "refused the credentials (401)"));
}

TEST_F(RemoteConfigClientTest, FlagsWithErrorsOrWrongTypesFallBackToTheirDefaults) {
  // Each entry is judged by itself, so a bad one costs only its own value and the fetch still
  // succeeds. The object for settings is accepted, as its default is the text of an object, while
  // obj_for_string has a plain default and keeps it.
  server_.Enqueue({200, {}, Flags(R"({"key":"ab_test","errorCode":"FLAG_NOT_FOUND"},
      {"key":"settings","value":{"a":2}}, {"key":"count","value":3}, {"key":"extra","value":"x"},
      {"value":"no key"}, {"key":"obj_for_string","value":{"b":1}})")});
  auto client = MakeClient();
  client->SetDefaultsAsync({{"ab_test", "ab_default"}, {"settings", R"({"a":1})"}, {"obj_for_string", "plain"}});
  ASSERT_TRUE(Fetch(*client));
  ASSERT_TRUE(Activate(*client));
  EXPECT_EQ(client->GetValue("ab_test").StringValue(), "ab_default");
  EXPECT_EQ(client->GetValue("settings").StringValue(), R"({"a":2})");
  // A number is not accepted as a value and this key has no default, so the answer is the empty
  // string.
  EXPECT_EQ(client->GetValue("count").StringValue(), "");
  EXPECT_EQ(client->GetValue("extra").StringValue(), "x");
  EXPECT_EQ(client->GetValue("obj_for_string").StringValue(), "plain");
  // Keys with a default and accepted keys appear together in alphabetical order; count and the
  // entry without a key are absent.
  EXPECT_EQ(client->Keys(), (std::vector<std::string>{"ab_test", "extra", "obj_for_string", "settings"}));
  EXPECT_TRUE(log_.Sink().HasContaining(engine::LogLevel::Warning, "error FLAG_NOT_FOUND"));
  EXPECT_TRUE(log_.Sink().HasContaining(engine::LogLevel::Warning, "of type number"));
}

TEST_F(RemoteConfigClientTest, TheMinimumIntervalAndTheActivatedValuesHoldAcrossARestart) {
  server_.Enqueue({200, {}, Flags(R"({"key":"ab_test","value":"green"})")});
  server_.Enqueue({200, {}, Flags(R"({"key":"ab_test","value":"red"})")});
  // This client goes away without activating, so its values exist only in the state folder.
  ASSERT_TRUE(Fetch(*MakeClient()));
  {
    auto first = MakeClient();
    // Inside the interval this succeeds without a request, and Activate below then brings the
    // earlier client's green into force.
    ASSERT_TRUE(Fetch(*first));
    EXPECT_TRUE(Activate(*first));
  }
  EXPECT_EQ(server_.Requests().size(), 1u);

  // One millisecond short of the interval, so no request is made. Adding one more reaches 10,000
  // exactly, which is enough for the next fetch.
  now_ += 9'999;
  auto relaunched = MakeClient();
  EXPECT_EQ(relaunched->GetValue("ab_test").StringValue(), "green") << "in force before any fetch";
  EXPECT_TRUE(Fetch(*relaunched));
  EXPECT_EQ(server_.Requests().size(), 1u);
  now_ += 1;
  EXPECT_TRUE(Fetch(*relaunched));
  EXPECT_TRUE(Activate(*relaunched));
  EXPECT_EQ(relaunched->GetValue("ab_test").StringValue(), "red");
  EXPECT_EQ(server_.Requests().size(), 2u);
}

TEST_F(RemoteConfigClientTest, ReadsStaticDocumentsByGet) {
  std::filesystem::create_directories(folder_);
  const auto file = folder_ / "flags.json";
  std::ofstream(file) << Flags(R"({"key":"ab_test","value":"from_file"})");
  auto fromFile = MakeClient("file://" + file.string());
  ASSERT_TRUE(Fetch(*fromFile));
  ASSERT_TRUE(Activate(*fromFile));
  EXPECT_EQ(fromFile->GetValue("ab_test").StringValue(), "from_file");

  // Both clients share the folder and the clock does not move, so a kept fetch time would let the
  // second one finish without a request.
  std::filesystem::remove_all(folder_);
  server_.Enqueue({200, {}, Flags(R"({"key":"ab_test","value":"from_cdn"})")});
  // A URL with the path of a document is fetched by GET as it stands, whereas the bare base URL
  // leads to a POST to the evaluation path.
  auto fromServer = MakeClient(server_.BaseUrl() + "/config/flags.json");
  ASSERT_TRUE(Fetch(*fromServer));
  EXPECT_EQ(server_.Requests().at(0).method, "GET");
  EXPECT_EQ(server_.Requests().at(0).path, "/config/flags.json");
}

TEST_F(RemoteConfigClientTest, WithoutAUrlTheFetchFailsAtOnce) {
  RemoteConfigConnection connection;
  RemoteConfigClient client(&http_, connection);
  client.SetDefaultsAsync({{"ab_test", "ab_default"}});
  // The task is already complete on return, before anything has been polled, so a caller need not
  // wait to fall back on the defaults.
  auto task = client.FetchAsync();
  EXPECT_TRUE(task->IsCompleted());
  EXPECT_TRUE(task->IsFaulted());
  EXPECT_EQ(client.GetValue("ab_test").StringValue(), "ab_default");
}

TEST_F(RemoteConfigClientTest, AnUnreadableKeptStateIsSetAsideAndTheDefaultsServe) {
  // The beginning of a well-formed state, left open at the value of activated. The nested case
  // appends that value and the closing brace, so its depth is the only thing wrong with it.
  const std::string kept = R"({"hasFetched":true,"fetched":{},"etag":"","lastFetchMs":0,"retryNotBeforeMs":0,)"
                           R"("fetchedIsActive":true,"activated":)";
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> write;
    const char* why;
  };
  const Case cases[] = {
      {"cut off", [](const auto& file) { std::ofstream(file) << "{\"hasFetched\": tru"; }, "parse error"},
      {"nested 100,000 deep",
       [&kept](const auto& file) { std::ofstream(file) << kept << "{\"ab_test\":" << Nested(100'000) << "}}"; },
       "deeper than 64 levels"},
      // Read whole, this would take all memory.
      {"endless", [](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); }, "longer than"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    // Has to happen before MakeClient, since kept values are in force before any fetch.
    c.write(folder_ / "state.json");
    log_.Sink().Clear();
    auto client = MakeClient();
    EXPECT_EQ(client->GetValue("ab_test").StringValue(), "ab_default");
    // symlink_status looks at the entry itself and not at its target, so in the endless case it is
    // the link that must have been moved aside.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(folder_ / "state.json.corrupt")));
    EXPECT_TRUE(log_.Sink().HasContaining(engine::LogLevel::Warning, "unreadable"));
    EXPECT_TRUE(log_.Sink().HasContaining(engine::LogLevel::Warning, c.why));
  }
}

}  // namespace
}  // namespace nibblewick::config
