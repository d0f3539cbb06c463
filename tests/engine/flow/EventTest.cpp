// Event order and listener changes during a raise.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/flow/Event.h"

namespace nibblewick::engine {
namespace {

TEST(Event, CallsListenersInTheOrderAddedAndEmptyRaiseDoesNothing) {
  Event<int> e;
  e.Raise(1);
  std::vector<std::string> calls;
  e.Add([&](int v) { calls.push_back("a" + std::to_string(v)); });
  e.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
  e.Raise(7);
  EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7"}));
}

TEST(Event, RemovalDuringRaiseSkipsTheRemovedAndAdditionsWaitForTheNextRaise) {
  Event<> e;
  std::vector<std::string> calls;
  ListenerToken second = 0;
  e.Add([&] {
    calls.push_back("first");
    e.Remove(second);
    e.Add([&] { calls.push_back("added"); });
  });
  second = e.Add([&] { calls.push_back("second"); });
  e.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  calls.clear();
  e.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(Event, ListenerMayRemoveItselfAndRaiseAgain) {
  Event<> e;
  int calls = 0;
  ListenerToken self = 0;
  self = e.Add([&] {
    ++calls;
    e.Remove(self);
    e.Raise();  // nested raise must not call the removed listener again
  });
  e.Raise();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(e.IsEmpty());
  e.Remove(12345);  // unknown tokens are ignored
}

TEST(Event, CopiesStartEmptyButMovesKeepListeners) {
  int calls = 0;
  std::vector<Event<>> events(1);
  events[0].Add([&] { ++calls; });
  events.resize(64);  // growth moves the first event
  events[0].Raise();
  EXPECT_EQ(calls, 1);
  Event<> copy = events[0];
  copy.Raise();
  EXPECT_EQ(calls, 1);
}

// A capture too large for std::function's own buffer: a copy per raise would allocate on every
// raise, every frame for an event raised each frame.
TEST(Event, RaiseCallsListenersWithoutCopyingThem) {
  struct Counted {
    int* copies;
    std::array<char, 64> payload{};
    explicit Counted(int* counter) : copies(counter) {}
    Counted(const Counted& other) : copies(other.copies), payload(other.payload) { ++*copies; }
    Counted& operator=(const Counted&) = delete;
    void operator()() const {}
  };
  int copies = 0;
  Event<> e;
  e.Add(Counted(&copies));
  const int afterAdding = copies;
  for (int i = 0; i < 3; ++i) e.Raise();
  EXPECT_EQ(copies, afterAdding);
}

}  // namespace
}  // namespace nibblewick::engine
