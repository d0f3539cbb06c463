// IncomeWindow.cpp: slot i holds bucket n when n % kBuckets == i; a slot whose bucket fell out of
// the window is read as empty and reused by the next reward that lands in it.
#include "core/IncomeWindow.h"

#include <algorithm>
#include <cmath>

namespace nibblewick {

using MyCurrency::IdleCurrency;

static_assert(IncomeWindow::kBuckets * IncomeWindow::kBucketSeconds == IncomeWindow::kSeconds);

void IncomeWindow::Begin(double gameSeconds) {
  start_ = gameSeconds;
  paid_.fill(IdleCurrency::Zero());
  bucketOf_.fill(-1);
}

std::int64_t IncomeWindow::BucketAt(double gameSeconds) const {
  return static_cast<std::int64_t>(std::floor(std::max(0.0, gameSeconds - start_) / kBucketSeconds));
}

void IncomeWindow::Add(double gameSeconds, const IdleCurrency& amount) {
  const std::int64_t bucket = BucketAt(gameSeconds);
  const auto slot = static_cast<std::size_t>(bucket % kBuckets);
  if (bucketOf_[slot] != bucket) {
    bucketOf_[slot] = bucket;
    paid_[slot] = IdleCurrency::Zero();
  }
  paid_[slot] = paid_[slot] + amount;
}

IdleCurrency IncomeWindow::CoinsPerSecond(double gameSeconds) const {
  const std::int64_t newest = BucketAt(gameSeconds);
  const std::int64_t oldest = newest - kBuckets + 1;
  IdleCurrency sum = IdleCurrency::Zero();
  for (std::size_t slot = 0; slot < paid_.size(); ++slot) {
    if (bucketOf_[slot] >= oldest && bucketOf_[slot] <= newest) sum = sum + paid_[slot];
  }
  const double from = start_ + static_cast<double>(std::max<std::int64_t>(0, oldest)) * kBucketSeconds;
  const double seconds = gameSeconds - from;
  if (!(seconds > 0)) return IdleCurrency::Zero();
  return sum / IdleCurrency(seconds);
}

}  // namespace nibblewick
