// IncomeWindow.h: the coins a level paid in its last minutes of play, in buckets of game time,
// and the average income over them in coins per second of game time. Fixed size: a reward adds
// to a bucket and allocates nothing.
#pragma once

#include <array>
#include <cstdint>

#include "currency/IdleCurrency.h"

namespace nibblewick {

class IncomeWindow {
 public:
  static constexpr double kSeconds = 300;       // game seconds the average looks back
  static constexpr double kBucketSeconds = 10;  // game seconds of one bucket
  static constexpr int kBuckets = 30;           // kSeconds / kBucketSeconds

  // Starts an empty window at gameSeconds (a level's start).
  void Begin(double gameSeconds);
  // A reward paid at gameSeconds (not before the last Begin).
  void Add(double gameSeconds, const MyCurrency::IdleCurrency& amount);
  // What was paid over the last kSeconds (or since Begin, when less) divided by those seconds;
  // zero before any time has passed.
  MyCurrency::IdleCurrency CoinsPerSecond(double gameSeconds) const;

 private:
  std::int64_t BucketAt(double gameSeconds) const;

  double start_ = 0;  // game seconds of Begin
  std::array<MyCurrency::IdleCurrency, kBuckets> paid_{};
  std::array<std::int64_t, kBuckets> bucketOf_{};  // which bucket (since start_) each slot holds; -1 none
};

}  // namespace nibblewick
