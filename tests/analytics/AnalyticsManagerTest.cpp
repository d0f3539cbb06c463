// AnalyticsManagerTest.cpp: the class-wide queue collects until every backend is ready, then
// drains each frame in order; failures end a frame's delivery and are logged.
#include "GameContextFixture.h"
#include "analytics/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "analytics/AnalyticsManagerExtension.h"
#include "engine/Engine.h"
#include "engine/diagnostics/Errors.h"
#include "engine/diagnostics/Log.h"
#include "engine/diagnostics/TestMode.h"
#include "engine/flow/FixedStepDriver.h"
#include "persistence/DataManager.h"

namespace nibblewick {
namespace {

using engine::LogLevel;

// A backend that records what it receives and becomes ready when told.
class RecordingBackend : public engine::Component, public IAnalyticsService {
 public:
  // The journal is borrowed, and backends that share one show the order of delivery between them.
  // It must outlive them.
  RecordingBackend(std::vector<std::string>* journal, std::string name, bool ready = true)
      : journal_(journal), name_(std::move(name)), ready_(ready) {}

  bool Initilized() override { return ready_; }
  void LogCustomEvent(const EventData& eventData) override {
    // Recorded before the hook runs, so an event whose hook throws still appears in the journal.
    journal_->push_back(name_ + ":" + eventData.eventName);
    if (onEvent) onEvent(eventData);
  }

  std::vector<std::string>* journal_;
  std::string name_;
  bool ready_;
  // Optional. Tests use it to throw or to log another event in the middle of a delivery.
  std::function<void(const EventData&)> onEvent;
};

class AnalyticsManagerTest : public testing::GameContextTest {
 protected:
  // Creates the object at first use, so that backends can be added ahead of the manager. The
  // engine owns it, and the pointer is not cleared if it is destroyed.
  engine::GameObject& ManagerObject() {
    if (manager_ == nullptr) manager_ = &engine.CreateObject("Analytics");
    return *manager_;
  }
  RecordingBackend& AddBackend(engine::GameObject& on, std::string name, bool ready = true) {
    return on.AddComponent<RecordingBackend>(&journal, std::move(name), ready);
  }
  // Adds the manager after its backends, so that its start finds them.
  void StartManager() {
    ManagerObject().AddComponent<AnalyticsManager>();
    driver.RunFrames(1);
  }

  std::vector<std::string> journal;
  engine::ScopedLogCapture log;
  engine::Engine engine{1};
  // Holds on to the engine, so it is declared after it and destroyed first.
  engine::FixedStepDriver driver{engine};
  engine::GameObject* manager_ = nullptr;
};

TEST_F(AnalyticsManagerTest, EventsLoggedBeforeAnyManagerArriveOldestFirstOnceReady) {
  // The queue belongs to the class and not to a manager object, so events can be logged before one
  // exists.
  AnalyticsManager::LogCustomEvent("first");
  AnalyticsManager::LogCustomEvent("second", "k", "v");
  AddBackend(ManagerObject(), "A");
  // A backend on a child object is found as well.
  AddBackend(ManagerObject().CreateChild("child"), "B");
  StartManager();
  driver.RunFrames(1);
  // Each event goes to both backends before the next event is taken.
  EXPECT_EQ(journal, (std::vector<std::string>{"A:first", "B:first", "A:second", "B:second"}));
  EXPECT_TRUE(log.Sink().Has(LogLevel::Info, "RecordingBackend Register as Analytics Service"));
}

TEST_F(AnalyticsManagerTest, WaitsPollingOncePerSecondUntilEveryBackendIsReady) {
  RecordingBackend& slow = AddBackend(ManagerObject(), "slow", false);
  AnalyticsManager::LogCustomEvent("queued");
  StartManager();
  // At 60 frames a second this is 2.5 s: one waiting line at the start, one after 1 s and one
  // after 2 s make the three counted below.
  driver.RunFrames(150);  // 2.5 s
  EXPECT_FALSE(AnalyticsManager::isReadyForAnalyticsEvents());
  EXPECT_TRUE(journal.empty());
  int waits = 0;
  for (const auto& line : log.Sink().Lines()) waits += line.message == "Analytics Service is waiting for initialize";
  EXPECT_EQ(waits, 3);
  slow.ready_ = true;
  // Just over a second of frames, so the next check falls within them however far the current wait
  // has run.
  driver.RunFrames(62);
  EXPECT_TRUE(AnalyticsManager::isReadyForAnalyticsEvents());
  EXPECT_EQ(journal, (std::vector<std::string>{"slow:queued"}));
}

// No backend means nothing to wait for. The queue is then emptied with nobody to receive it, so
// these events are not kept for a backend added later.
TEST_F(AnalyticsManagerTest, WithoutBackendsItIsReadyAtOnceAndDropsTheQueue) {
  AnalyticsManager::LogCustomEvent("dropped");
  StartManager();
  EXPECT_TRUE(AnalyticsManager::isReadyForAnalyticsEvents());
  driver.RunFrames(1);
  EXPECT_EQ(AnalyticsManager::QueuedEventCount(), 0u);
}

TEST_F(AnalyticsManagerTest, AnEventLoggedDuringDeliveryGoesInTheSameFrame) {
  RecordingBackend& backend = AddBackend(ManagerObject(), "A");
  backend.onEvent = [](const EventData& event) {
    // The name check keeps "inner" from logging yet another event, which would keep the same
    // delivery going.
    if (event.eventName == "outer") AnalyticsManager::LogCustomEvent("inner");
  };
  StartManager();
  AnalyticsManager::LogCustomEvent("outer");
  // Called directly, so both journal entries come from a single pass over the queue.
  AnalyticsManager::DeliverQueuedEvents();
  EXPECT_EQ(journal, (std::vector<std::string>{"A:outer", "A:inner"}));
}

// "good" reaches both backends. A throws on "bad", so B does not get it and "later" stays queued.
TEST_F(AnalyticsManagerTest, AFailingBackendEndsTheFrameAndIsLogged) {
  RecordingBackend& failing = AddBackend(ManagerObject(), "A");
  AddBackend(ManagerObject(), "B");
  failing.onEvent = [](const EventData& event) {
    if (event.eventName == "bad") throw std::runtime_error("socket closed");
  };
  StartManager();
  for (const char* name : {"good", "bad", "later"}) AnalyticsManager::LogCustomEvent(name);
  AnalyticsManager::DeliverQueuedEvents();
  EXPECT_EQ(journal, (std::vector<std::string>{"A:good", "B:good", "A:bad"}));
  EXPECT_TRUE(log.Sink().HasContaining(LogLevel::Error, "socket closed"));
  EXPECT_TRUE(log.Sink().HasContaining(LogLevel::Error, "\"bad\""));
  AnalyticsManager::DeliverQueuedEvents();
  // The second pass starts at "later": the failed event left the queue and is not tried again, not
  // even for B.
  EXPECT_EQ(journal.back(), "B:later");
}

TEST_F(AnalyticsManagerTest, ADestroyedBackendIsSkipped) {
  RecordingBackend& gone = AddBackend(ManagerObject().CreateChild("gone"), "gone");
  AddBackend(ManagerObject(), "kept");
  StartManager();
  engine.Destroy(gone.gameObject());
  // Gives the engine a frame to carry out the destruction before the next event is logged.
  driver.RunFrames(1);
  AnalyticsManager::LogCustomEvent("after");
  driver.RunFrames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"kept:after"}));
}

// There is no backend here, so the line comes from the manager itself: the name first, then one
// line for each parameter.
TEST_F(AnalyticsManagerTest, TestModeLogsEachDeliveredEvent) {
  engine::ScopedTestMode testMode(true);
  StartManager();
  AnalyticsManager::LogCustomEvent("level_complete", "level", "3");
  AnalyticsManager::DeliverQueuedEvents();
  EXPECT_TRUE(log.Sink().Has(LogLevel::Info, "EventName : level_complete\nlevel : 3\n"));
}

TEST(AnalyticsFormatText, NormalisesForEventNames) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Letters turn to lower case, and each space, comma and full stop to an underscore, so ", "
  // gives two. Tabs and newlines are trimmed from the ends, but only after the spaces are
  // replaced: in " \t " the tab by then stands between two underscores and stays.
  for (const Case& c : {Case{"Flies Game, No.2", "flies_game__no_2"}, Case{"  Bug Game.  ", "__bug_game___"},
                        Case{"\tTermite_game\n", "termite_game"}, Case{"", ""}, Case{" \t ", "_\t_"}}) {
    EXPECT_EQ(AnalyticsManager::FormatText(c.in), c.out) << '"' << c.in << '"';
  }
}

TEST(AnalyticsEventData, ParametersKeepTheirKindsOrderAndText) {
  EventData event("purchase");
  event.Add("item", std::string("speed"));
  event.Add("count", std::int32_t{3});
  event.Add("ratio", 1.5f);
  // Too large for 32 bits, so a narrowing in any of the three readings below would show.
  event.Add("total", std::int64_t{9000000000});
  // 1250 times 10 to the power -2 is 12.50. The decimal keeps its two places, so the text ends in
  // a zero that a double would lose.
  event.Add("price", engine::Decimal(1250) * engine::Decimal::PowerOfTen(-2));
  EXPECT_EQ(event.GetLog(),
            "EventName : purchase\nitem : speed\ncount : 3\nratio : 1.5\ntotal : 9000000000\n"
            "price : 12.50\n");
  auto text = AnalyticsManager::Convert(event.eventParamters);
  EXPECT_EQ(text.at("total"), "9000000000");
  auto raw = AnalyticsManager::ConvertToObjectDict(event.eventParamters);
  // std::get throws when another kind is held, so these lines check the type as well as the value.
  EXPECT_EQ(std::get<std::int64_t>(raw.at("total")), 9000000000);
  EXPECT_EQ(std::get<float>(raw.at("ratio")), 1.5f);
  EXPECT_EQ(std::get<std::string>(raw.at("item")), "speed");
  EXPECT_EQ(EventData("empty").GetLog(), "EventName : empty\n");
}

// Both conversions build a map by key. A second "k", even of another kind, is an error and does
// not overwrite the first.
TEST(AnalyticsEventData, DuplicateKeysCannotBeConverted) {
  EventData event("twice");
  event.Add("k", std::string("a"));
  event.Add("k", std::int32_t{1});
  EXPECT_THROW(AnalyticsManager::Convert(event.eventParamters), engine::ArgumentError);
  EXPECT_THROW(AnalyticsManager::ConvertToObjectDict(event.eventParamters), engine::ArgumentError);
}

// An adopted list may hold an absent entry: every reader fails on it the caught way.
EventData WithAnAbsentParamter(std::string name) {
  EventData::Paramters paramters;
  // The list holds unique_ptrs, which cannot be copied out of a braced list, so the entries are
  // pushed one by one.
  paramters.push_back(std::make_unique<EventData::StringEventParamter>("k", "v"));
  paramters.push_back(nullptr);
  return EventData(std::move(name), std::move(paramters));
}

TEST(AnalyticsEventData, AnAbsentParamterFailsEveryReader) {
  const EventData event = WithAnAbsentParamter("holed");
  EXPECT_THROW(event.GetLog(), engine::ArgumentError);
  EXPECT_THROW(AnalyticsManager::Convert(event.eventParamters), engine::ArgumentError);
  EXPECT_THROW(AnalyticsManager::ConvertToObjectDict(event.eventParamters), engine::ArgumentError);
}

TEST_F(AnalyticsManagerTest, AnEventWithAnAbsentParamterIsDroppedAndEndsTheFrame) {
  for (bool testMode : {false, true}) {
    SCOPED_TRACE(testMode ? "test mode" : "normal");
    engine::ScopedTestMode mode(testMode);
    GameContext run;  // each mode's run from an empty queue
    // Declared after run, so it is unbound before that context is destroyed.
    GameContext::Scope bound(run);
    journal.clear();
    // Made anew each round. ManagerObject() would hand the second round the object destroyed at
    // the end of the first.
    engine::GameObject& object = engine.CreateObject("Analytics");
    object.AddComponent<RecordingBackend>(&journal, "A").onEvent = [](const EventData& event) {
      AnalyticsManager::Convert(event.eventParamters);  // as a backend passing the parameters on does
    };
    object.AddComponent<AnalyticsManager>();
    driver.RunFrames(1);

    AnalyticsManager::LogCustomEvent(WithAnAbsentParamter("holed"));
    AnalyticsManager::LogCustomEvent("later");
    AnalyticsManager::DeliverQueuedEvents();
    EXPECT_TRUE(log.Sink().HasContaining(LogLevel::Error, "an event parameter is absent"));
    // The one left is "later"; the holed event is already out of the queue and cannot block the
    // next pass.
    EXPECT_EQ(AnalyticsManager::QueuedEventCount(), 1u) << "the frame's delivery ended";
    AnalyticsManager::DeliverQueuedEvents();
    EXPECT_EQ(journal.back(), "A:later");
    // The old manager and its backend must be gone before the next round starts its own.
    engine.Destroy(object);
    driver.RunFrames(1);
  }
}

// Has no engine of its own, so a test can look at the queue while no manager is there to drain it.
class AnalyticsQueueTest : public testing::GameContextTest {};

TEST_F(AnalyticsQueueTest, MapsBecomeStringParametersAndShortcutsUseTheirNames) {
  AnalyticsManager::LogCustomEvent("empty", std::map<std::string, std::string>{});
  AnalyticsManagerExtension::TriggerEventForDiamondsGained("chest");
  AnalyticsManagerExtension::TriggerEventForBannerAd();
  EXPECT_EQ(AnalyticsManager::QueuedEventCount(), 3u);
  // In test mode the manager logs what it delivers, which shows names and parameters without a
  // backend.
  engine::ScopedTestMode testMode(true);
  engine::ScopedLogCapture log;
  engine::Engine engine{1};
  engine.CreateObject("Analytics").AddComponent<AnalyticsManager>();
  // One frame is enough: without backends the manager is ready as it starts and drains the queue
  // in the same frame.
  engine::FixedStepDriver(engine).RunFrames(1);
  EXPECT_TRUE(log.Sink().Has(LogLevel::Info, "EventName : empty\n"));
  EXPECT_TRUE(log.Sink().Has(LogLevel::Info, "EventName : diamond_gained\nsource : chest\n"));
  EXPECT_TRUE(log.Sink().Has(LogLevel::Info, "EventName : ad_banner_shown\n"));
}

TEST_F(AnalyticsQueueTest, TheEventPrefixIsStoredUnderVariantNameAndLogged) {
  engine::ScopedLogCapture log;
  AnalyticsManager::SetEventPrefix("variant_b");
  EXPECT_EQ(DataManager::GetString("VARIANT_NAME"), "variant_b");
  EXPECT_TRUE(log.Sink().Has(LogLevel::Info, "SetEventPrefix => variant_b"));
}

}  // namespace
}  // namespace nibblewick
