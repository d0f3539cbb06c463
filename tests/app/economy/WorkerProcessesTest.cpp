// Jobs in worker processes: answers come back indexed like the jobs whatever order they end in,
// and a job that throws, exits or dies is reported as failed with the reason.
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <set>

#include "app/economy/WorkerProcesses.h"
#include "engine/diagnostics/Errors.h"

namespace nibblewick::app::economy {
namespace {

TEST(WorkerProcessesTest, AnswersComeBackByJobIndex) {
  std::set<std::size_t> ended;
  const auto outcomes = RunInWorkerProcesses(
      6, 3,
      [](std::size_t i) {
        ::usleep(static_cast<useconds_t>((6 - i) * 5000));            // later jobs end first
        return std::string(100'000 + i, static_cast<char>('a' + i));  // more than a pipe holds
      },
      [&](std::size_t i, const JobOutcome&) { EXPECT_TRUE(ended.insert(i).second); });
  ASSERT_EQ(outcomes.size(), 6u);
  for (std::size_t i = 0; i < outcomes.size(); ++i) {
    EXPECT_TRUE(outcomes[i].ok);
    EXPECT_EQ(outcomes[i].text, std::string(100'000 + i, static_cast<char>('a' + i)));
  }
  EXPECT_EQ(ended.size(), 6u);
}

TEST(WorkerProcessesTest, AFailedJobSaysWhy) {
  const auto outcomes = RunInWorkerProcesses(
      3, 3,
      [](std::size_t i) -> std::string {
        if (i == 0) throw engine::Error("no level to play");
        if (i == 1) ::_exit(3);
        ::raise(SIGKILL);
        return "unreachable";
      },
      [](std::size_t, const JobOutcome&) {});
  EXPECT_EQ(outcomes[0].text, "no level to play");
  EXPECT_EQ(outcomes[1].text, "the worker process ended with code 3 and no answer");
  EXPECT_NE(outcomes[2].text.find("signal 9"), std::string::npos) << outcomes[2].text;
  for (const JobOutcome& o : outcomes) EXPECT_FALSE(o.ok);
}

}  // namespace
}  // namespace nibblewick::app::economy
