// Jobs on worker threads: answers come back indexed like the jobs whatever order they end in,
// the done calls never overlap, and a job that throws is reported as failed with its message
// while the others go on.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>
#include <thread>

#include "app/economy/WorkerThreads.h"
#include "engine/diagnostics/Errors.h"

namespace nibblewick::app::economy {
namespace {

TEST(WorkerThreadsTest, AnswersComeBackByJobIndexWithDoneCallsOneAtATime) {
  struct Case {
    std::size_t jobs;
    std::size_t workers;
  };
  for (const Case c : {Case{6, 3}, Case{5, 1}, Case{2, 8}, Case{0, 4}}) {
    SCOPED_TRACE(testing::Message() << c.jobs << " jobs on " << c.workers << " workers");
    std::set<std::size_t> ended;
    std::atomic<int> inDone{0};
    const auto outcomes = RunOnWorkerThreads(
        c.jobs, c.workers,
        [&](std::size_t i) {
          std::this_thread::sleep_for(std::chrono::milliseconds(2 * (c.jobs - i)));  // later jobs end first
          return std::string(10 + i, static_cast<char>('a' + i));
        },
        [&](std::size_t i, const JobOutcome&) {
          EXPECT_EQ(inDone.fetch_add(1), 0) << "two done calls at once";
          EXPECT_TRUE(ended.insert(i).second);
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          inDone.fetch_sub(1);
        });
    ASSERT_EQ(outcomes.size(), c.jobs);
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
      EXPECT_TRUE(outcomes[i].ok);
      EXPECT_EQ(outcomes[i].text, std::string(10 + i, static_cast<char>('a' + i)));
    }
    EXPECT_EQ(ended.size(), c.jobs);
  }
}

TEST(WorkerThreadsTest, AFailedJobSaysWhyAndTheOthersStillRun) {
  const auto outcomes = RunOnWorkerThreads(
      3, 2,
      [](std::size_t i) -> std::string {
        if (i == 1) throw engine::Error("no level to play");
        return "played";
      },
      [](std::size_t, const JobOutcome&) {});
  EXPECT_FALSE(outcomes[1].ok);
  EXPECT_EQ(outcomes[1].text, "no level to play");
  for (std::size_t i : {0u, 2u}) {
    EXPECT_TRUE(outcomes[i].ok);
    EXPECT_EQ(outcomes[i].text, "played");
  }
}

}  // namespace
}  // namespace nibblewick::app::economy
