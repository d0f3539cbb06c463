// AnalyticsDeliveryTest.cpp: the analytics clients, their outboxes and the uploader against a
// scripted collector on 127.0.0.1, with hand-driven clocks; a process killed between logging
// and delivery; the crash reports.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "GameContextFixture.h"
#include "analytics/services/AnalyticsServices.h"
#include "analytics/services/CrashReportFolder.h"
#include "analytics/services/SocialAndAppAnalytics.h"
#include "config/RemoteConfigUtility.h"
#include "core/CrashReporter.h"
#include "engine/Engine.h"
#include "engine/diagnostics/Errors.h"
#include "engine/diagnostics/Log.h"
#include "platform/CurlHttpClient.h"
#include "support/TestHttpServer.h"

namespace nibblewick::analytics {
namespace {

using nibblewick::testing::TestHttpServer;
using Reply = TestHttpServer::Reply;

// Drives the analytics clients end to end: a logged event lands in an outbox file, the uploader
// posts a batch to the scripted server, and the reply queued there decides whether the events
// leave the outbox, wait or are dropped. Tests queue replies before Exchange, which sees one
// request through, and move now_ by hand to get past a backoff. Cases where a process must die
// fork a child on the same data folder, and the parent reads what it left. The adapter tests put
// an engine and the installed services on top of the same fixture.
std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Services built here keep a pointer to http_ and read unixMs_ and now_ through the fixture, so
// they must not be polled or logged to once the fixture is gone.
class DeliveryTest : public testing::GameContextTest {
 protected:
  DeliveryTest() {
    // The process id and test name keep test processes running side by side out of each other's
    // folders. The path is fixed before a test forks, so parent and child share it.
    dataDir_ =
        std::filesystem::temp_directory_path() / ("nibblewick-an-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was killed leaves its folder behind, and a later process may get the same id.
    std::filesystem::remove_all(dataDir_);
  }
  ~DeliveryTest() override { std::filesystem::remove_all(dataDir_); }

  // A second call on the same folder stands for a relaunch: the new services find the outbox the
  // earlier ones left in dataDir_.
  std::unique_ptr<AnalyticsServices> Services(CollectorFormat format = CollectorFormat::PosthogBatch,
                                              std::size_t maxBatch = 50) {
    AnalyticsServiceSettings settings;
    settings.dataDir = dataDir_;
    settings.distinctId = "install-7";
    settings.upload.endpoint = server_.BaseUrl();
    settings.upload.format = format;
    settings.upload.apiKey = "phc_secret";
    settings.upload.maxBatch = maxBatch;
    settings.upload.timeoutSeconds = 5;
    // Two clocks go in: unixMs_ gives the events their timestamps, now_ times the uploader's
    // waits. Both are read at each call, so a test can change them after the services exist.
    return std::make_unique<AnalyticsServices>(
        settings, &http_, [this] { return unixMs_; }, [this] { return now_; });
  }

  // One request of the app uploader, start to answer.
  void Exchange(AnalyticsServices& services) {
    // When nothing may be sent, because of a backoff or a pause, this starts no request and the
    // loop below ends at once. Tests rely on that to show that nothing went out.
    services.AppUploader().Poll();
    // Real time, since now_ stands still during the loop. Ten seconds is beyond the five-second
    // upload timeout, so a lost answer ends as a failed upload and not as a hung test.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (services.AppUploader().IsSending() && std::chrono::steady_clock::now() < giveUp) {
      http_.Poll();
      services.AppUploader().Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // The uuids of a posthog batch request's events.
  static std::vector<std::string> BatchUuids(const TestHttpServer::Request& request) {
    std::vector<std::string> uuids;
    const auto body = nlohmann::json::parse(request.body);
    for (const auto& e : body["batch"]) uuids.push_back(e["uuid"]);
    return uuids;
  }
  // Read this before an exchange, as delivered events leave the outbox.
  static std::vector<std::string> PendingUuids(AnalyticsServices& services) {
    std::vector<std::string> uuids;
    for (const auto& e : services.AppOutbox().Pending()) uuids.push_back(e.uuid);
    return uuids;
  }

  // Declared ahead of http_, so the server is destroyed after the client that talks to it.
  TestHttpServer server_;
  platform::CurlHttpClient http_;
  std::filesystem::path dataDir_;
  // Milliseconds since the Unix epoch; the last three digits come back as the .123 of the
  // timestamps.
  std::int64_t unixMs_ = 1'798'000'000'123;
  // Seconds. Time passes for the uploader only when a test adds to this.
  double now_ = 100;
  engine::ScopedLogCapture log_;
};

TEST_F(DeliveryTest, ABatchCarriesEveryFieldAndLeavesTheOutboxOnlyAfter2xx) {
  auto services = Services();
  services->AppAnalytics().LogEvent("level_complete",
                                    {{"level", std::int64_t{3}}, {"share", 0.5}, {"who", std::string("a")}});
  // The event is in the outbox before any upload is attempted.
  ASSERT_EQ(services->AppOutbox().Pending().size(), 1u);
  server_.Enqueue({200, {}, "{\"status\":1}"});
  Exchange(*services);

  ASSERT_EQ(server_.Requests().size(), 1u);
  const auto request = server_.Requests()[0];
  EXPECT_EQ(request.path, "/batch/");
  const auto body = nlohmann::json::parse(request.body);
  EXPECT_EQ(body["api_key"], "phc_secret");
  const auto& event = body["batch"][0];
  EXPECT_EQ(event["event"], "level_complete");
  EXPECT_EQ(event["distinct_id"], "install-7");
  // 1,798,000,000,123 ms after the epoch, in UTC with the milliseconds kept.
  EXPECT_EQ(event["timestamp"], "2026-12-23T04:26:40.123Z");
  EXPECT_EQ(event["properties"], nlohmann::json::parse(R"({"level":3,"share":0.5,"who":"a"})"));
  // Eight hex digits, a hyphen, four digits and a hyphen make 14 characters, so index 14 is the
  // version digit.
  EXPECT_EQ(std::string(event["uuid"]).substr(14, 1), "7") << "a version 7 uuid";
  EXPECT_TRUE(services->AppOutbox().Pending().empty());
  // events.ndjson is a record apart from the outbox, so delivery empties the one and leaves the
  // other.
  EXPECT_EQ(Lines(dataDir_ / "analytics" / "events.ndjson").size(), 1u) << "the record keeps delivered events";
  // The key belongs in the request only; no captured log line may repeat it.
  for (const auto& line : log_.Sink().Lines()) EXPECT_EQ(line.message.find("phc_secret"), std::string::npos);
}

TEST_F(DeliveryTest, ADroppedConnectionIsRetriedAfterTheBackoffWithTheSameUuids) {
  auto services = Services();
  services->AppAnalytics().LogEvent("a");
  services->AppAnalytics().LogEvent("b");
  // The final true makes the server drop the connection instead of answering. It has read the
  // request by then, which is why one request is counted below.
  server_.Enqueue({200, {}, "", std::chrono::milliseconds(0), true});
  server_.Enqueue({200, {}, ""});
  Exchange(*services);
  EXPECT_EQ(services->AppOutbox().Pending().size(), 2u);
  EXPECT_GE(services->AppUploader().SecondsUntilNextAttempt(), 0.5);
  Exchange(*services);
  EXPECT_EQ(server_.Requests().size(), 1u) << "nothing is sent before the backoff is over";
  // Together with the check for at least 0.5 s above, this puts the first backoff between 0.5 and
  // 1.01 seconds.
  now_ += 1.01;
  Exchange(*services);
  const auto requests = server_.Requests();
  ASSERT_EQ(requests.size(), 2u);
  // The collector may have taken the first batch although its answer was lost. Unchanged uuids let
  // it recognise the repeat, so a retry must not stamp the events anew.
  EXPECT_EQ(BatchUuids(requests[0]), BatchUuids(requests[1]));
  EXPECT_TRUE(services->AppOutbox().Pending().empty());
}

// Retry-After comes in two forms, a number of seconds and an HTTP date. The date is measured
// against the reply's own Date header and not the local clock: 07:29:15 less 07:28:00 is 75
// seconds.
TEST_F(DeliveryTest, RetryAfterHoldsBackTheNextAttempt) {
  const std::pair<Reply, double> cases[] = {
      {{429, {{"Retry-After", "30"}}, ""}, 30},
      {{503, {{"Date", "Wed, 21 Oct 2026 07:28:00 GMT"}, {"Retry-After", "Wed, 21 Oct 2026 07:29:15 GMT"}}, ""}, 75},
  };
  for (const auto& [reply, seconds] : cases) {
    // The first case leaves its event undelivered; without a fresh folder the second would start
    // with two pending.
    std::filesystem::remove_all(dataDir_);
    auto services = Services();
    services->AppAnalytics().LogEvent("a");
    server_.Enqueue(reply);
    Exchange(*services);
    EXPECT_GE(services->AppUploader().SecondsUntilNextAttempt(), seconds) << reply.status;
    // The wait may run a little over what the server asked for, but by less than two seconds.
    EXPECT_LT(services->AppUploader().SecondsUntilNextAttempt(), seconds + 2) << reply.status;
    EXPECT_EQ(services->AppOutbox().Pending().size(), 1u);
  }
}

// With a limit of four, the first request carries a to d and gets 413. The next carries two, and
// the third the other two. now_ never moves, so a halved batch is sent again without a backoff.
TEST_F(DeliveryTest, TooLargeHalvesTheBatch) {
  auto services = Services(CollectorFormat::PosthogBatch, 4);
  for (const char* name : {"a", "b", "c", "d"}) services->AppAnalytics().LogEvent(name);
  server_.Enqueue({413, {}, ""});
  server_.Enqueue({200, {}, ""});
  server_.Enqueue({200, {}, ""});
  for (int i = 0; i < 3; ++i) Exchange(*services);
  const auto requests = server_.Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(BatchUuids(requests[0]).size(), 4u);
  EXPECT_EQ(BatchUuids(requests[1]).size(), 2u);
  EXPECT_TRUE(services->AppOutbox().Pending().empty());
}

// The batch shrinks until the refused event stands alone. Four events get 400, a smaller batch
// gets 400, then "a" passes by itself. The next batch starts with "bad" and gets 400, "bad" alone
// gets 400 and is dropped, and the last 200 takes c and d.
TEST_F(DeliveryTest, ABadRequestIsolatesAndDropsTheRejectedEventOnly) {
  auto services = Services(CollectorFormat::PosthogBatch, 4);
  for (const char* name : {"a", "bad", "c", "d"}) services->AppAnalytics().LogEvent(name);
  // Noted now, since the event is gone from the outbox once it has been dropped.
  const std::string bad = services->AppOutbox().Pending()[1].uuid;
  for (int status : {400, 400, 200, 400, 400, 200}) server_.Enqueue({status, {}, ""});
  for (int i = 0; i < 6; ++i) Exchange(*services);

  std::vector<std::string> delivered;
  const auto requests = server_.Requests();
  ASSERT_EQ(requests.size(), 6u);
  // Indexes 2 and 5 are the two requests answered with 200; only their events count as delivered.
  for (std::size_t i : {2u, 5u}) {
    for (const auto& uuid : BatchUuids(requests[i])) delivered.push_back(uuid);
  }
  EXPECT_EQ(delivered.size(), 3u);
  EXPECT_EQ(std::count(delivered.begin(), delivered.end(), bad), 0);
  EXPECT_TRUE(services->AppOutbox().Pending().empty());
  EXPECT_TRUE(log_.Sink().HasContaining(engine::LogLevel::Warning, "refused event bad"));
}

TEST_F(DeliveryTest, ARefusedKeyPausesUploadingAndKeepsTheEvents) {
  auto services = Services();
  services->AppAnalytics().LogEvent("a");
  server_.Enqueue({401, {}, ""});
  Exchange(*services);
  // Far longer than a backoff, so the missing second request is due to the pause and not to the
  // clock.
  now_ += 1000;
  Exchange(*services);
  EXPECT_TRUE(services->AppUploader().IsPaused());
  EXPECT_EQ(server_.Requests().size(), 1u);
  EXPECT_EQ(services->AppOutbox().Pending().size(), 1u);
}

// A 404 says nothing about the events themselves, so none is dropped and the uploader waits before
// it tries again.
TEST_F(DeliveryTest, AnUnexpectedAnswerKeepsTheEventsForALaterTry) {
  auto services = Services();
  services->AppAnalytics().LogEvent("a");
  services->AppAnalytics().LogEvent("b");
  server_.Enqueue({404, {}, "not here"});
  Exchange(*services);
  EXPECT_EQ(services->AppOutbox().Pending().size(), 2u);
  EXPECT_GT(services->AppUploader().SecondsUntilNextAttempt(), 0);
}

// This format posts to the endpoint itself and carries the key in a header, where the posthog
// batch uses /batch/ and a field of the body. A 204 counts as delivery just as a 200 does.
TEST_F(DeliveryTest, NdjsonSendsOneEventPerLineWithABearerToken) {
  auto services = Services(CollectorFormat::Ndjson);
  services->AppAnalytics().LogEvent("a");
  services->AppAnalytics().LogEvent("b");
  server_.Enqueue({204, {}, ""});
  Exchange(*services);
  const auto request = server_.Requests().at(0);
  EXPECT_EQ(request.path, "/");
  EXPECT_EQ(request.headers.at("authorization"), "Bearer phc_secret");
  // Two events give two newlines, so the last line is ended too.
  EXPECT_EQ(std::count(request.body.begin(), request.body.end(), '\n'), 2);
  EXPECT_TRUE(services->AppOutbox().Pending().empty());
}

TEST_F(DeliveryTest, AKilledGameLosesNoLoggedEvent) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto services = Services();
    for (int i = 0; i < 20; ++i) services->AppAnalytics().LogEvent("event_" + std::to_string(i));
    services->Social().LogAppEvent("social_event", std::nullopt, std::nullopt);
    // SIGKILL cannot be caught, so no destructor or final flush runs. What the parent finds must
    // have been written out by the time each log call returned.
    std::raise(SIGKILL);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // Shows that the child died by the signal and did not end early in some other way, which would
  // make the counts below meaningless.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

  auto relaunched = Services();
  ASSERT_EQ(relaunched->AppOutbox().Pending().size(), 20u);
  EXPECT_EQ(relaunched->AppOutbox().Pending()[19].event, "event_19");
  EXPECT_EQ(relaunched->SocialOutbox().Pending().size(), 1u);
  const auto kept = PendingUuids(*relaunched);
  server_.Enqueue({200, {}, ""});
  Exchange(*relaunched);
  // All 20 events fit in one batch of at most 50, in the order they were logged.
  EXPECT_EQ(BatchUuids(server_.Requests().at(0)), kept);
  EXPECT_TRUE(relaunched->AppOutbox().Pending().empty());
  // A new outbox reads the file afresh, which shows that the removal reached the disk and not just
  // the memory of the relaunched services.
  EXPECT_TRUE(EventOutbox(dataDir_ / "analytics" / "app-outbox.ndjson").Pending().empty());
}

TEST_F(DeliveryTest, TheOutboxDropsTheOldestPastItsLimitAndSkipsDamagedLines) {
  const auto file = dataDir_ / "box.ndjson";
  {
    // At most three events are kept: d pushes out a, e pushes out b, and c becomes the oldest.
    EventOutbox outbox(file, OutboxLimits{3, 1 << 20});
    EventStamper stamper("d", [] { return std::int64_t{1}; });
    for (const char* name : {"a", "b", "c", "d", "e"})
      outbox.Append(stamper.Stamp(name, nlohmann::ordered_json::object()));
    ASSERT_EQ(outbox.Pending().size(), 3u);
    EXPECT_EQ(outbox.Pending().front().event, "c");
    EXPECT_TRUE(log_.Sink().HasContaining(engine::LogLevel::Warning, "is full"));
  }
  // The brackets balance, so this is well-formed JSON and has to be refused for its depth of
  // 100,000 arrays.
  const std::string deep = R"({"uuid":"u","event":"e","distinct_id":"d","timestamp":"t","properties":{"p":)" +
                           std::string(100'000, '[') + std::string(100'000, ']') + "}}";
  // The second line breaks off without a newline, as a write cut short would leave it. The
  // temporary stream closes at the end of the statement, so the text is in the file before it is
  // reopened.
  std::ofstream(file, std::ios::app) << deep << "\n{\"uuid\":\"cut off";
  EventOutbox reopened(file);
  EXPECT_EQ(reopened.Pending().size(), 3u);
  EXPECT_TRUE(log_.Sink().HasContaining(engine::LogLevel::Warning, "damaged line"));
  // Opening also rewrites the file without the damaged lines, leaving c, d and e.
  EXPECT_EQ(Lines(file).size(), 3u);
}

TEST_F(DeliveryTest, CrashReportsGoToTheCrashFolderAndAreAnnouncedAtTheNextStart) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    CrashReportFolder::Install(dataDir_, "9.9.9");
    CrashReporter::RecordException("Error during game order change error=>boom");
    // The handler writes its report and the process must still die by the signal, which the parent
    // checks.
    std::raise(SIGABRT);
    // Should raise() return, the child ends here and does not run on into the remaining tests.
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT);

  std::vector<nlohmann::json> reports;
  for (const auto& entry : std::filesystem::directory_iterator(dataDir_ / "crash")) {
    reports.push_back(nlohmann::json::parse(Lines(entry.path()).at(0)));
  }
  ASSERT_EQ(reports.size(), 2u);
  // A directory is listed in no fixed order. Sorting by type puts the fatal report first, as the
  // indexes below expect.
  std::sort(reports.begin(), reports.end(), [](const auto& a, const auto& b) { return a["type"] < b["type"]; });
  EXPECT_EQ(reports[0]["type"], "fatal");
  EXPECT_EQ(reports[0]["signal"], SIGABRT);
  EXPECT_FALSE(reports[0]["backtrace"].empty());
  EXPECT_EQ(reports[1]["message"], "Error during game order change error=>boom");
  EXPECT_EQ(reports[1]["version"], "9.9.9");
}

// A parameter kind the app-analytics client has no entry for.
class BoolParamter final : public EventData::EventParamter {
 public:
  BoolParamter() : EventParamter("flag") {}
  // The raw value is a string, which the app client can carry, so its refusal rests on the
  // parameter's class and not on the value.
  EventData::RawValue rawValue() const override { return std::string("true"); }
  std::string StringValue() const override { return "true"; }
};

// Installs the services before the adapter is created. engine_ belongs to the derived class, so it
// and the adapter it owns are destroyed before the base's HTTP client and server.
class AdapterTest : public DeliveryTest {
 protected:
  AdapterTest() {
    AnalyticsServices::Install(Services());
    adapter_ = &engine_.CreateObject("Analytics").AddComponent<SocialAndAppAnalytics>();
  }
  AnalyticsServices& Current() { return AnalyticsServices::Current(); }

  engine::Engine engine_{1};
  SocialAndAppAnalytics* adapter_ = nullptr;
};

// Readiness has two parts. Polling the services completes the social one, but the platform's check
// has had no frame since, so the adapter still answers no.
TEST_F(AdapterTest, ReadyOnlyOnceTheSocialSdkAndThePlatformAreUp) {
  engine_.Step(1.0f / 60);
  EXPECT_FALSE(adapter_->Initilized());
  Current().Poll();  // the social SDK's initialisation completes
  EXPECT_TRUE(log_.Sink().Has(engine::LogLevel::Info, SocialAppEventLogger::GraphApiVersion()));
  EXPECT_FALSE(adapter_->Initilized()) << "the platform's dependency check has not run";
  // Initialisation counts as the first activation. Pausing adds none and resuming adds one, giving
  // 1, 1, 2.
  EXPECT_EQ(Current().Social().ActivationCount(), 1);
  engine_.SetApplicationPaused(true);
  EXPECT_EQ(Current().Social().ActivationCount(), 1);
  engine_.SetApplicationPaused(false);
  EXPECT_EQ(Current().Social().ActivationCount(), 2);
}

TEST_F(AdapterTest, EveryKindOfParameterReachesBothServices) {
  EventData event("mixed");
  event.Add("i", std::int32_t{7});
  // 2 to the 40th is 1099511627776, too large for 32 bits, so a narrowing on the way would show.
  event.Add("l", std::int64_t{1} << 40);
  event.Add("f", 0.5f);
  // 2.25, like 0.5 above, is exact in binary, so the dump below prints it without rounding digits.
  event.Add("d", engine::Decimal::FromDouble(2.25));
  event.Add("s", std::string("text"));
  adapter_->LogCustomEvent(event);

  const auto& app = Current().AppOutbox().Pending().back();
  // Comparing the dumped text also checks that the properties keep the order in which they were
  // added.
  EXPECT_EQ(app.properties.dump(), R"({"i":7,"l":1099511627776,"f":0.5,"d":2.25,"s":"text"})");
  const auto& social = Current().SocialOutbox().Pending().back();
  EXPECT_EQ(social.event, "mixed");
  EXPECT_EQ(social.properties.size(), 5u);
  EXPECT_TRUE(log_.Sink().Has(engine::LogLevel::Info, "Analytics_OnLogEvent =>mixed"));

  const auto entries = SocialAndAppAnalytics::GetAppAnalyticsParameterArray(event);
  ASSERT_EQ(entries.size(), 5u);
  // Five kinds become three: both integers widen to 64 bits, float and decimal turn into double,
  // and the string stays a string.
  EXPECT_TRUE(std::holds_alternative<std::int64_t>(entries[0].value));
  EXPECT_TRUE(std::holds_alternative<std::int64_t>(entries[1].value));
  EXPECT_TRUE(std::holds_alternative<double>(entries[2].value));
  EXPECT_TRUE(std::holds_alternative<double>(entries[3].value));
  EXPECT_TRUE(std::holds_alternative<std::string>(entries[4].value));
}

TEST_F(AdapterTest, AnUnknownKindIsReportedAndLeftOutOfTheAppCallOnly) {
  std::vector<std::string> reports;
  CrashReporter::SetSink([&reports](const std::string& m) { reports.push_back(m); });
  EventData::Paramters paramters;
  paramters.push_back(std::make_unique<BoolParamter>());
  paramters.push_back(std::make_unique<EventData::StringEventParamter>("k", "v"));
  adapter_->LogCustomEvent(EventData("odd", std::move(paramters)));
  // The sink holds a reference to the local reports, so it must be taken out before the test
  // returns.
  CrashReporter::SetSink(nullptr);
  EXPECT_EQ(reports, std::vector<std::string>{"Invalid Parameter cast for app analytics"});
  EXPECT_EQ(Current().AppOutbox().Pending().back().properties.dump(), R"({"k":"v"})");
  // The social service gets both parameters; only the app call leaves out the unknown one.
  EXPECT_EQ(Current().SocialOutbox().Pending().back().properties.size(), 2u);

  adapter_->LogCustomEvent(EventData("plain"));
  EXPECT_TRUE(Current().AppOutbox().Pending().back().properties.empty());
  EXPECT_TRUE(Current().SocialOutbox().Pending().back().properties.empty());
}

// The good parameter comes first, so an adapter that logged before it had looked at the whole list
// would leave something in an outbox.
TEST_F(AdapterTest, AnEventWithAnAbsentParamterReachesNeitherService) {
  EventData::Paramters paramters;
  paramters.push_back(std::make_unique<EventData::StringEventParamter>("k", "v"));
  paramters.push_back(nullptr);
  EXPECT_THROW(adapter_->LogCustomEvent(EventData("holed", std::move(paramters))), engine::ArgumentError);
  EXPECT_TRUE(Current().AppOutbox().Pending().empty());
  EXPECT_TRUE(Current().SocialOutbox().Pending().empty());
}

// Both uploaders polled until neither has a request under way.
void ShipEverything(AnalyticsServices& services, platform::CurlHttpClient& http) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The uploaders have to be polled once before either can be sending, so the condition is tested
  // after the first pass.
  do {
    http.Poll();
    services.AppUploader().Poll();
    services.SocialUploader().Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  } while ((services.AppUploader().IsSending() || services.SocialUploader().IsSending()) &&
           std::chrono::steady_clock::now() < giveUp);
}

TEST_F(AdapterTest, OneLoggedEventArrivesOnceAtEachDestination) {
  TestHttpServer socialCollector;
  for (bool socialDestination : {false, true}) {
    SCOPED_TRACE(socialDestination ? "the social SDK has a destination" : "no social destination");
    AnalyticsServiceSettings settings;
    settings.upload.endpoint = server_.BaseUrl();
    if (socialDestination) settings.socialUpload.endpoint = socialCollector.BaseUrl();
    // Replaces the services from the fixture or the earlier round; Current() has to be asked again
    // for the new ones.
    AnalyticsServices::Install(std::make_unique<AnalyticsServices>(settings, &http_));
    server_.Enqueue({200, {}, ""});
    socialCollector.Enqueue({200, {}, ""});
    // server_ keeps the requests of both rounds, so this round is judged by the growth in their
    // number.
    const std::size_t appRequestsBefore = server_.Requests().size();

    EventData event("level_done");
    event.Add("level", std::int32_t{4});
    adapter_->LogCustomEvent(event);
    ShipEverything(Current(), http_);

    const auto appRequests = server_.Requests();
    ASSERT_EQ(appRequests.size(), appRequestsBefore + 1) << "the app collector gets one request";
    EXPECT_EQ(nlohmann::json::parse(appRequests.back().body)["batch"].size(), 1u) << "with the event once";
    // The adapter logs to both services. Without a social destination, that copy must not be sent
    // to the app collector, where it would count twice.
    EXPECT_EQ(socialCollector.Requests().size(), socialDestination ? 1u : 0u);
    EXPECT_EQ(Current().SocialOutbox().Pending().size(), socialDestination ? 0u : 1u)
        << "without a destination the social copy stays kept";
  }
}

}  // namespace
}  // namespace nibblewick::analytics
