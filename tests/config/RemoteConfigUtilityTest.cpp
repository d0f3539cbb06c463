// RemoteConfigUtilityTest.cpp: the start-up fetch routine with its registered participants,
// run frame by frame in an engine against a scripted flag service on 127.0.0.1.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "config/MyReflectionUtility.h"
#include "config/RemoteConfigState.h"
#include "config/RemoteConfigUtility.h"
#include "config/participants/RemoteConfigABTest.h"
#include "config/participants/RemoteConfigAdSetting.h"
#include "config/participants/RemoteConfigGameDefaultSettings.h"
#include "config/participants/RemoteConfigParticipants.h"
#include "core/Constants.h"
#include "core/StaticData.h"
#include "engine/Engine.h"
#include "engine/diagnostics/Log.h"
#include "platform/CurlHttpClient.h"
#include "support/TestHttpServer.h"

namespace nibblewick::Utility {
namespace {

using engine::LogLevel;
using nibblewick::testing::TestHttpServer;

// Runs the start-up remote config routine end to end: a test queues an answer on a local HTTP
// server, installs a platform that points at it or stays offline, steps an engine until the
// routine reports that it is done, then checks the log and the static game data. The fixture puts
// class state, participants, game records and variant back before each of its tests, because the
// code under test keeps them in statics. InstallPlatform has to come before RunFetch. The last
// test needs no engine and looks at the type registry alone.
std::string Flag(const std::string& key, const std::string& jsonValue) {
  return R"({"key":")" + key + R"(","value":)" + jsonValue + "}";
}
// Takes entries already joined by commas: Flags(Flag("a", "1") + "," + Flag("b", "2")) gives
// {"flags":[{"key":"a","value":1},{"key":"b","value":2}]}.
std::string Flags(const std::string& entries) { return R"({"flags":[)" + entries + "]}"; }
// A JSON string holding text.
std::string Quoted(const std::string& text) { return nlohmann::json(text).dump(); }

// The earning argument is a mantissa with a fixed exponent of 1, so 0.2 means 2 coins, and the
// starting coins are 0.5 with exponent 3, which is 500. levelGrowth is not set here and keeps the
// wrapper's own initial value.
std::shared_ptr<GameDataWrapper> Record(GameType type, int order, double earning) {
  auto record = std::make_shared<GameDataWrapper>();
  record->gameType = type;
  record->gameOrder = order;
  record->defaultStartingCoin = MyCurrency::IdleCurrency(0.5, 3);
  record->earning = MyCurrency::IdleCurrency(earning, 1);
  record->earningMultiplier = 1.5f;
  return record;
}

// Adds nothing to the base; the engine needs a component on which the routine can be started.
class Host : public engine::Component {};

class RemoteConfigUtilityTest : public ::testing::Test {
 protected:
  RemoteConfigUtilityTest() {
    // The process id and the test name keep tests that run at the same time out of each other's
    // folder.
    dataDir_ =
        std::filesystem::temp_directory_path() / ("nibblewick-rcu-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Files left under the same name by an earlier process would otherwise be read as kept values.
    std::filesystem::remove_all(dataDir_);
    // Init starts nothing once a check has succeeded, so without this reset only the first test in
    // the process would get a real start.
    RemoteConfigUtility::ResetClassState();
    // Runs again for every test, and the exact name lists compared below hold only because
    // registering a type twice does not list it twice.
    config::RegisterRemoteConfigParticipants();
    // Tests address the records by position: index 0 is the termite game, index 1 the bug game.
    StaticData::gameDataWrappers() = {Record(GameType::Termite_game, 0, 0.1), Record(GameType::Bug_game, 1, 0.2)};
    // Neither the default nor a served value, so reading "ab_default" later proves that the
    // routine wrote it.
    Constants::AB_TEST_REMOTE_VALUE() = "stale";
  }
  // The body runs before the members are destroyed, so the static platform is replaced while the
  // server, the engine and the log capture still exist.
  ~RemoteConfigUtilityTest() override {
    ServicePlatform::Install(nullptr);
    RemoteConfigUtility::ResetClassState();
    StaticData::gameDataWrappers().clear();
    std::filesystem::remove_all(dataDir_);
  }

  // An empty dataDir stands for the fixture's own folder. Offline means that remoteConfig.url is
  // simply not set, so the test server is not asked.
  void InstallPlatform(bool online, std::filesystem::path dataDir = {}) {
    ServicePlatformSettings settings;
    settings.dataDir = dataDir.empty() ? dataDir_ : dataDir;
    // Kept short for the test whose platform never becomes ready; that test also expects "0.2 s"
    // in the log text, so the two change together.
    settings.platformWaitSeconds = 0.2;
    if (online) settings.remoteConfig.url = server_.BaseUrl();
    ServicePlatform::Install(std::make_unique<ServicePlatform>(settings, std::make_unique<platform::CurlHttpClient>()));
  }

  // Init, then the routine of a fresh instance, frame by frame as the loading scene runs it.
  RemoteConfigUtility RunFetch() {
    RemoteConfigUtility::Init();
    RemoteConfigUtility utility;
    auto& host = engine_.CreateObject("loading").AddComponent<Host>();
    host.StartRoutine(utility.InitializeRemoteConfig());
    // A limit in real time: a routine that never ends fails the expectation after the loop instead
    // of hanging the run.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!utility.IsDone && std::chrono::steady_clock::now() < giveUp) {
      engine_.Step(1.0f / 60);
      // The platform is polled once per frame, after the engine's step; the short sleep keeps the
      // loop from spinning while an answer is on its way.
      ServicePlatform::Current().Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(utility.IsDone);
    // Handed back so that tests can look at configs and configNames after the run.
    return utility;
  }

  bool Logged(LogLevel level, const std::string& text) { return log_.Sink().Has(level, text); }

  TestHttpServer server_;
  std::filesystem::path dataDir_;
  engine::Engine engine_{7};
  // Built before the constructor's body runs, so it also takes in what the set-up logs. Tests that
  // care only about later lines clear the sink first.
  engine::ScopedLogCapture log_;
};

TEST_F(RemoteConfigUtilityTest, OfflineLaunchGoesOnWithTheDefaults) {
  InstallPlatform(false);
  RemoteConfigUtility utility = RunFetch();

  EXPECT_EQ(utility.configNames, (std::vector<std::string>{"RemoteConfigABTest", "RemoteConfigAdSetting",
                                                           "RemoteConfigGameDefaultSettings"}));
  for (const char* line : {"InitializeRemoteConfig : Init", "RemoteConfigABTest",
                           "Platform ProjectId : nibblewick-local", "InitializeRemoteConfig -5",
                           "Game Continue With local value", "project_type ==> localValue", "ab_test ==> ab_default"}) {
    EXPECT_TRUE(Logged(LogLevel::Info, line)) << line;
  }
  // Finishing with local values does not count as an update, even though the routine ended
  // normally.
  EXPECT_FALSE(RemoteConfigUtility::IsRemoteConfigUpdated());
  EXPECT_EQ(Constants::AB_TEST_REMOTE_VALUE(), "ab_default");
  EXPECT_EQ(StaticData::gameDataWrappers()[1]->gameOrder, 1);
  EXPECT_DOUBLE_EQ(StaticData::gameDataWrappers()[1]->earning.Value(), 0.2);
  // The expected line is the game data written as JSON under the remote names: startingCoin holds
  // defaultStartingCoin and earningPerBite holds earning.
  EXPECT_TRUE(
      Logged(LogLevel::Info,
             R"({"gameDatas":[{"gameName":"Termite_game","gameType":0,"order":0,"startingCoin":{"m_value":0.5,)"
             R"("m_exp":3},"earningPerBite":{"m_value":0.1,"m_exp":1},"earningMultiplier":1.5,"levelGrowth":1.0},)"
             R"({"gameName":"Bug_game","gameType":1,"order":1,"startingCoin":{"m_value":0.5,"m_exp":3},)"
             R"("earningPerBite":{"m_value":0.2,"m_exp":1},"earningMultiplier":1.5,"levelGrowth":1.0}]})"));
}

TEST_F(RemoteConfigUtilityTest, InitAfterASuccessfulCheckStartsNothing) {
  InstallPlatform(false);
  RunFetch();
  // The first Init logged its own "Init" line, which would make the negative check below fail if
  // it stayed in the sink.
  log_.Sink().Clear();
  RemoteConfigUtility::Init();
  EXPECT_TRUE(Logged(LogLevel::Info, "InitializeRemoteConfig : Already initilized"));
  EXPECT_FALSE(Logged(LogLevel::Info, "InitializeRemoteConfig : Init"));
}

TEST_F(RemoteConfigUtilityTest, RemoteValuesReachTheVariantAndTheGamesThatTheyName) {
  // The first entry names a type that has no record. It must log an error and be passed over, so
  // that the bug game's entry after it is still applied.
  const std::string settings = R"({"gameDatas":[
      {"gameName":"Nope","gameType":9,"order":5},
      {"gameName":"Bug_game","gameType":1,"order":-3,"startingCoin":{"m_value":7,"m_exp":40},
       "earningPerBite":{"m_value":0.9,"m_exp":2},"earningMultiplier":2.5,"levelGrowth":2.5}]})";
  // The variant is sent as a JSON string, while the settings go in unquoted as a JSON object.
  server_.Enqueue(
      {200, {}, Flags(Flag("ab_test", Quoted("variant_b")) + "," + Flag("game_default_settings", settings))});
  InstallPlatform(true);
  RunFetch();

  EXPECT_TRUE(Logged(LogLevel::Info, "Game Continue With Remote value"));
  EXPECT_TRUE(RemoteConfigUtility::IsRemoteConfigUpdated());
  EXPECT_EQ(Constants::AB_TEST_REMOTE_VALUE(), "variant_b");
  EXPECT_TRUE(Logged(LogLevel::Error, "Gamedata update error"));
  const GameDataWrapper& termite = *StaticData::gameDataWrappers()[0];
  const GameDataWrapper& bug = *StaticData::gameDataWrappers()[1];
  EXPECT_EQ(termite.gameOrder, 0) << "not listed, so unchanged";
  EXPECT_EQ(bug.gameOrder, -3);
  // An exponent of 40 is accepted as it stands, whereas the malformed cases in the next test
  // include a refused 2147483647.
  EXPECT_EQ(bug.defaultStartingCoin.Exp(), 40);
  // Value() is the mantissa alone: 0.9 with exponent 2 amounts to 90 coins.
  EXPECT_DOUBLE_EQ(bug.earning.Value(), 0.9);
  EXPECT_FLOAT_EQ(bug.earningMultiplier, 2.5f);
  EXPECT_FLOAT_EQ(bug.levelGrowth, 2.5f);
  EXPECT_FLOAT_EQ(termite.levelGrowth, 1) << "not listed, so unchanged";
}

// Entries take effect in list order and the first malformed one ends the pass without undoing
// those before it. With the good entry in front, the bug game's order goes from 1 to 8 while the
// termite game, named by the bad entry, keeps its numbers.
TEST_F(RemoteConfigUtilityTest, MalformedGameSettingsStopAtTheBadEntry) {
  struct Case {
    const char* name;
    std::string value;  // the flag's value as JSON
    int bugOrderAfter;  // the first entry sets the bug game's order to 8 when it is applied
  };
  // Sets nothing but the order, which also shows that an entry may leave out the other fields.
  const std::string good = R"({"gameType":1,"order":8})";
  // The first two values fail before any entry is reached, so the order stays 1. Among the rest,
  // 1e12 does not fit an int and 1e300 does not fit a float, while 0.1 with exponent -300 is above
  // zero yet far below one coin.
  const Case cases[] = {
      {"not json", Quoted("{not json"), 1},
      {"no gameDatas", R"({"games":[]})", 1},
      {"order as text", R"({"gameDatas":[)" + good + R"(,{"gameType":0,"order":"first"}]})", 8},
      {"negative coins", R"({"gameDatas":[)" + good + R"(,{"gameType":0,"startingCoin":{"m_value":-1,"m_exp":2}}]})",
       8},
      {"exponent past int",
       R"({"gameDatas":[)" + good + R"(,{"gameType":0,"earningPerBite":{"m_value":1,"m_exp":1e12}}]})", 8},
      {"huge multiplier", R"({"gameDatas":[)" + good + R"(,{"gameType":0,"earningMultiplier":1e300}]})", 8},
      {"exponent at the int's top",
       R"({"gameDatas":[)" + good + R"(,{"gameType":0,"startingCoin":{"m_value":1,"m_exp":2147483647}}]})", 8},
      {"exponent far below",
       R"({"gameDatas":[)" + good + R"(,{"gameType":0,"startingCoin":{"m_value":1,"m_exp":-400}}]})", 8},
      {"a bite that pays nothing",
       R"({"gameDatas":[)" + good + R"(,{"gameType":0,"earningPerBite":{"m_value":0,"m_exp":0}}]})", 8},
      {"a bite that pays a sliver",
       R"({"gameDatas":[)" + good + R"(,{"gameType":0,"earningPerBite":{"m_value":0.1,"m_exp":-300}}]})", 8},
      {"no multiplier", R"({"gameDatas":[)" + good + R"(,{"gameType":0,"earningMultiplier":0}]})", 8},
      {"a shrinking multiplier", R"({"gameDatas":[)" + good + R"(,{"gameType":0,"earningMultiplier":0.5}]})", 8},
      {"gameType as text", R"({"gameDatas":[)" + good + R"(,{"gameType":"Termite_game"}]})", 8},
      {"levels that shrink", R"({"gameDatas":[)" + good + R"(,{"gameType":0,"levelGrowth":0.9}]})", 8},
      {"levels that explode", R"({"gameDatas":[)" + good + R"(,{"gameType":0,"levelGrowth":10.5}]})", 8},
      {"growth as text", R"({"gameDatas":[)" + good + R"(,{"gameType":0,"levelGrowth":"fast"}]})", 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one fixture, so each repeats the set-up. Values activated by the previous
    // case could be loaded from the folder, the class state would keep Init from starting, and an
    // old error line would satisfy the check.
    std::filesystem::remove_all(dataDir_);
    StaticData::gameDataWrappers() = {Record(GameType::Termite_game, 0, 0.1), Record(GameType::Bug_game, 1, 0.2)};
    RemoteConfigUtility::ResetClassState();
    log_.Sink().Clear();
    // Queued before the platform is installed, so the answer is waiting when the fetch asks for
    // it.
    server_.Enqueue({200, {}, Flags(Flag("game_default_settings", c.value))});
    InstallPlatform(true);
    RunFetch();
    EXPECT_TRUE(Logged(LogLevel::Error, "Remote config, Invalid Data RemoteConfigGameDefaultSettings"));
    EXPECT_EQ(StaticData::gameDataWrappers()[1]->gameOrder, c.bugOrderAfter);
    EXPECT_EQ(StaticData::gameDataWrappers()[0]->gameOrder, 0);
    EXPECT_DOUBLE_EQ(StaticData::gameDataWrappers()[0]->earning.Value(), 0.1);
    EXPECT_FLOAT_EQ(StaticData::gameDataWrappers()[0]->levelGrowth, 1);
  }
}

// The values an earlier launch activated are in force from the start, before any fetch: they are
// checked as a fresh answer is, and the log says what the games play with.
TEST_F(RemoteConfigUtilityTest, KeptValuesOutsideTheirDomainAreRefusedAndTheValuesInForceLogged) {
  config::RemoteConfigState kept;
  // Activated values are kept as text under their key. This one offers a bite of zero coins and a
  // multiplier of 0, both outside what is accepted.
  kept.activated["game_default_settings"] =
      R"({"gameDatas":[{"gameType":1,"earningPerBite":{"m_value":0,"m_exp":0},"earningMultiplier":0}]})";
  // The test relies on the platform reading its kept state from this subfolder of the data folder.
  std::filesystem::create_directories(dataDir_ / "remote-config");
  std::string error;
  ASSERT_TRUE(kept.Save(dataDir_ / "remote-config", error)) << error;
  // Installed after the save so that the state is there to be found, and offline so that the bad
  // values can only come from disk.
  InstallPlatform(false);
  RunFetch();

  // Kept values count as local, although they stand for something fetched by an earlier launch.
  EXPECT_TRUE(Logged(LogLevel::Info, "Game Continue With local value"));
  EXPECT_TRUE(Logged(LogLevel::Error, "Remote config, Invalid Data RemoteConfigGameDefaultSettings"));
  EXPECT_TRUE(log_.Sink().HasContaining(LogLevel::Warning, "earningPerBite is below 1 coins"));
  const GameDataWrapper& bug = *StaticData::gameDataWrappers()[1];
  // Still the numbers that Record gave: 0.2 with exponent 1 and a multiplier of 1.5.
  EXPECT_DOUBLE_EQ(bug.earning.Value(), 0.2);
  EXPECT_FLOAT_EQ(bug.earningMultiplier, 1.5f);
  EXPECT_TRUE(log_.Sink().HasContaining(
      LogLevel::Info, R"(game data in force: {"gameDatas":[{"gameName":"Termite_game","gameType":0,"order":0,)"));
  EXPECT_TRUE(log_.Sink().HasContaining(
      LogLevel::Info, R"("earningPerBite":{"m_value":0.2,"m_exp":1},"earningMultiplier":1.5,"levelGrowth":1.0}]})"));
}

TEST_F(RemoteConfigUtilityTest, AFailedDependencyCheckEndsTheWaitAfterTheBoundedTime) {
  std::filesystem::create_directories(dataDir_);
  // A plain file where a folder is expected makes the storage unavailable without touching
  // permissions.
  const auto notAFolder = dataDir_ / "file";
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the platform sees its path.
  std::ofstream(notAFolder) << "x";
  InstallPlatform(false, notAFolder);
  RunFetch();
  EXPECT_TRUE(Logged(LogLevel::Error, "Could not resolve all platform dependencies: UnavailableStorage"));
  EXPECT_TRUE(log_.Sink().HasContaining(LogLevel::Error, "the platform is not ready after 0.2 s"));
  EXPECT_TRUE(Logged(LogLevel::Info, "Game Continue With local value"));
  EXPECT_TRUE(Logged(LogLevel::Info, "ab_test ==> ab_default"));
  EXPECT_EQ(Constants::AB_TEST_REMOTE_VALUE(), "ab_default");
  EXPECT_FALSE(RemoteConfigUtility::IsPlatformInitialized());
}

// Participants of the tests' own, registered only while a test needs them.
class ThrowingParticipant : public RemoteConfigAdSetting {
 public:
  // The other hooks are inherited unchanged, so this participant is created normally and fails
  // only here.
  void AfterRemoteConfigFetch(ConfigDictionary&) override { throw std::runtime_error("broken hook"); }
};
class AbstractParticipant : public IRemoteConfig {
 public:
  // Left pure, so the type can be registered but no instance of it can be made.
  virtual void Extra() = 0;
};
class RejectingParticipant : public RemoteConfigAdSetting {
 public:
  // Fails while the object is being created, before any hook could be called.
  RejectingParticipant() { throw std::runtime_error("cannot be made"); }
};

TEST_F(RemoteConfigUtilityTest, BrokenParticipantsAreLoggedAndTheRoutineStillEnds) {
  RegisterType<ThrowingParticipant, IRemoteConfig>("ZThrowingParticipant");
  RegisterType<AbstractParticipant, IRemoteConfig>("ZAbstractParticipant");
  RegisterType<RejectingParticipant, IRemoteConfig>("ZRejectingParticipant");
  InstallPlatform(false);
  RemoteConfigUtility utility = RunFetch();
  // The registry is static and outlives the fixture, so types left in it would turn up in the
  // lists that other tests compare.
  for (auto type : {std::type_index(typeid(ThrowingParticipant)), std::type_index(typeid(AbstractParticipant)),
                    std::type_index(typeid(RejectingParticipant))}) {
    MyReflectionUtility::Unregister(type);
  }
  // The three standard participants and the throwing one, which exists despite its broken hook.
  // The abstract and the rejecting types never became objects.
  EXPECT_EQ(utility.configs.size(), 4u);
  EXPECT_TRUE(Logged(LogLevel::Error, "ZAbstractParticipant"));
  EXPECT_TRUE(Logged(LogLevel::Error, "ZRejectingParticipant"));
  EXPECT_TRUE(Logged(LogLevel::Error, "ZThrowingParticipant.AfterRemoteConfigFetch failed: broken hook"));
  EXPECT_EQ(Constants::AB_TEST_REMOTE_VALUE(), "ab_default");
}

TEST_F(RemoteConfigUtilityTest, WithoutParticipantsOnlyTheProjectTypeIsListed) {
  MyReflectionUtility::Unregister(typeid(RemoteConfigABTest));
  MyReflectionUtility::Unregister(typeid(RemoteConfigAdSetting));
  MyReflectionUtility::Unregister(typeid(RemoteConfigGameDefaultSettings));
  InstallPlatform(false);
  RemoteConfigUtility utility = RunFetch();
  // Puts the standard participants back for whichever test runs next.
  config::RegisterRemoteConfigParticipants();

  EXPECT_TRUE(utility.configs.empty());
  const auto listed = std::count_if(log_.Sink().Lines().begin(), log_.Sink().Lines().end(),
                                    [](const auto& line) { return line.message.find(" ==> ") != std::string::npos; });
  // With no participants there is no ab_test line; the one remaining line is the project type.
  EXPECT_EQ(listed, 1);
  EXPECT_TRUE(Logged(LogLevel::Info, "project_type ==> localValue"));
}

TEST(MyReflectionUtilityTest, AnInterfaceListsItselfOnlyWhenAskedTo) {
  config::RegisterRemoteConfigParticipants();
  RegisterInterface<IRemoteConfig>("IRemoteConfig");
  // Passing true leaves the interface itself out of the result, false lets it in.
  const auto names = [](bool isInterface) {
    std::vector<std::string> found;
    for (const auto* t : MyReflectionUtility::GetClassWithBaseOptions(typeid(IRemoteConfig), isInterface)) {
      found.push_back(t->name);
    }
    return found;
  };
  EXPECT_EQ(names(true), (std::vector<std::string>{"RemoteConfigABTest", "RemoteConfigAdSetting",
                                                   "RemoteConfigGameDefaultSettings"}));
  // IRemoteConfig was registered last yet comes first, so callers cannot count on registration
  // order.
  EXPECT_EQ(names(false), (std::vector<std::string>{"IRemoteConfig", "RemoteConfigABTest", "RemoteConfigAdSetting",
                                                    "RemoteConfigGameDefaultSettings"}));
  MyReflectionUtility::Unregister(typeid(IRemoteConfig));
}

}  // namespace
}  // namespace nibblewick::Utility
