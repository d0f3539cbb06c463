// SwarmMain.h: the main of the swarm benchmarks: each mini-game's frame measured at every swarm
// size named on the command line (10, 100, 1000 and 10000 when none is), then one table per
// mini-game of the cost per creature against the swarm size, so that how a cost grows with the
// swarm reads off one screen. Options other than sizes go to Google Benchmark.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace nibblewick::bench {

struct SwarmBenchmark {
  const char* game;                         // the table's title and the benchmark's name
  void (*frames)(benchmark::State& state);  // state.range(0): the swarm size
  std::int64_t iterations = 0;              // frames measured at each size; 0: Google Benchmark's choice
  double minSeconds = 0;                    // measured at least this long when iterations is 0; 0: the default
};

// Swarm sizes from the leading whole-number arguments, which are taken out of argv; the default
// sizes when there are none. A size below 1 is an error: a message on stderr and an empty list.
std::vector<int> TakeSwarmSizes(int& argc, char** argv);

int SwarmMain(int argc, char** argv, const std::vector<SwarmBenchmark>& benchmarks);

}  // namespace nibblewick::bench
