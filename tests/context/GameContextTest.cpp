// Game contexts keep runs apart: what the game writes through the static entry points while one
// context is bound is seen in that context only, whichever other context is bound on this or
// another thread, and a scope gives the previous binding back when it ends.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "analytics/AnalyticsManager.h"
#include "analytics/EventData.h"
#include "config/ServicePlatform.h"
#include "context/GameContext.h"
#include "core/Constants.h"
#include "core/CrashReporter.h"
#include "core/StaticData.h"
#include "input/PointerCounterEventData.h"
#include "persistence/DataManager.h"
#include "ui/FxManager.h"

namespace nibblewick {
namespace {

// A piece of game state as the game reaches it: `write` changes it through the game's own entry
// points, `read` describes it, and a fresh context reads as `fresh`.
struct Piece {
  const char* name;
  std::function<void()> write;
  std::function<std::string()> read;
  std::string fresh;
};

std::vector<Piece> Pieces() {
  auto reported = std::make_shared<std::string>();
  return {
      {"store", [] { DataManager::SetInt("level_number", 7); },
       [] { return std::to_string(DataManager::GetInt("level_number", 1)); }, "1"},
      {"parsed coin amounts", [] { DataManager::SetIdleCurrency("coins", MyCurrency::IdleCurrency(500)); },
       [] { return MyCurrency::IdleCurrency::GetAsStringToSave(DataManager::GetIdleCurrency("coins")); },
       MyCurrency::IdleCurrency::GetAsStringToSave(MyCurrency::IdleCurrency::Zero())},
      {"game data", [] { StaticData::gameDataWrappers().push_back(std::make_shared<GameDataWrapper>()); },
       [] { return std::to_string(StaticData::gameDataWrappers().size()); }, "0"},
      {"sound switch", [] { StaticData::soundPreferance().SetValue(false); },
       [] { return std::to_string(StaticData::soundPreferance().GetValue()); }, "1"},
      {"A/B variant", [] { Constants::AB_TEST_REMOTE_VALUE() = "variant_b"; },
       [] { return Constants::AB_TEST_REMOTE_VALUE(); }, Constants::AB_TEST_DEFAULT_VALUE},
      {"analytics queue", [] { AnalyticsManager::LogCustomEvent("level_start"); },
       [] { return std::to_string(AnalyticsManager::QueuedEventCount()); }, "0"},
      {"touch counters", [] { PointerCounterEventData(3, PointerState::DOWN); },
       [] { return std::to_string(PointerCounterEventData::TouchCount()); }, "0"},
      {"feedback switches", [] { FxManager::isSoundOn() = true; },
       [] { return std::to_string(FxManager::isSoundOn()); }, "0"},
      {"crash reports", [reported] { CrashReporter::SetSink([reported](const std::string& m) { *reported += m; }); },
       [reported] {
         reported->clear();
         CrashReporter::RecordException("x");
         return *reported;
       },
       ""},
  };
}

TEST(GameContextTest, WhatOneContextHoldsTheOtherDoesNotSee) {
  for (const Piece& piece : Pieces()) {
    SCOPED_TRACE(piece.name);
    GameContext first;
    GameContext second;
    std::string written;
    {
      GameContext::Scope bound(first);
      piece.write();
      written = piece.read();
      ASSERT_NE(written, piece.fresh) << "the write changed nothing";
    }
    {
      GameContext::Scope bound(second);
      EXPECT_EQ(piece.read(), piece.fresh);
    }
    GameContext::Scope bound(first);
    EXPECT_EQ(piece.read(), written);
  }
}

TEST(GameContextTest, AnInnerScopeGivesTheOuterBindingBack) {
  GameContext outer;
  GameContext inner;
  GameContext::Scope boundOuter(outer);
  DataManager::SetString("who", "outer");
  {
    GameContext::Scope boundInner(inner);
    EXPECT_EQ(DataManager::GetString("who"), "");
    DataManager::SetString("who", "inner");
  }
  EXPECT_EQ(DataManager::GetString("who"), "outer");
  EXPECT_NE(&ServicePlatform::Current(), nullptr);
  EXPECT_EQ(outer.platform.get(), &ServicePlatform::Current()) << "the platform is created in the bound context";
  EXPECT_EQ(inner.platform, nullptr);
}

// Every piece written on many threads at once, each in its own context, reads back as written:
// no thread sees another's state, and none sees the context bound on the main thread.
TEST(GameContextTest, RunsOnDifferentThreadsStayApart) {
  GameContext main;
  GameContext::Scope bound(main);
  DataManager::SetInt("level_number", 99);
  constexpr std::size_t kThreads = 8;
  std::vector<std::optional<std::string>> failures(kThreads);
  {
    std::vector<std::jthread> threads;
    for (std::size_t t = 0; t < kThreads; ++t) {
      threads.emplace_back([t, &failures] {
        const int base = static_cast<int>(t) * 1000;
        if (DataManager::GetInt("level_number", 1) != 1) failures[t] = "the main thread's store was seen";
        GameContext own;
        GameContext::Scope ownBound(own);
        for (int round = 0; round < 200; ++round) {
          DataManager::SetInt("level_number", base + round);
          AnalyticsManager::LogCustomEvent("bite");
          if (DataManager::GetInt("level_number", -1) != base + round) failures[t] = "another run's store was seen";
        }
        if (AnalyticsManager::QueuedEventCount() != 200) failures[t] = "another run's events were queued here";
      });
    }
  }
  for (std::size_t t = 0; t < kThreads; ++t)
    EXPECT_FALSE(failures[t].has_value()) << "thread " << t << ": " << *failures[t];
  EXPECT_EQ(DataManager::GetInt("level_number", 1), 99);
  EXPECT_EQ(AnalyticsManager::QueuedEventCount(), 0u);
}

}  // namespace
}  // namespace nibblewick
