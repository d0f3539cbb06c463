// IdleCurrencyBench.cpp: the operations every creature bite runs (+ - * >) and the texts of
// the coin counter and the store. A counting operator new reports heap allocations per
// operation as "allocs/op": 0 for arithmetic and comparison, at most the returned text else.
#include <string>

#include <benchmark/benchmark.h>

#include "HeapCounter.h"
#include "currency/IdleCurrency.h"
#include "engine/numbers/NumberLocale.h"

namespace {

using nibblewick::bench::HeapAllocations;

using nibblewick::MyCurrency::IdleCurrency;

// Runs `op` per iteration and reports heap allocations per call.
template <typename Op>
void Measure(benchmark::State& state, Op op) {
  nibblewick::engine::NumberLocale::Set("en_US");
  op();  // builds formatters and tables outside the measured loop
  const long before = HeapAllocations();
  for (auto _ : state) op();
  state.counters["allocs/op"] =
      benchmark::Counter(static_cast<double>(HeapAllocations() - before) / static_cast<double>(state.iterations()));
}

IdleCurrency total(0.123456, 9);
IdleCurrency reward(0.5, 3);
float multiplier = 1.5F;
int count = 7;

void BM_Add(benchmark::State& state) {
  Measure(state, [] { benchmark::DoNotOptimize(total + reward); });
}
void BM_Subtract(benchmark::State& state) {
  Measure(state, [] { benchmark::DoNotOptimize(total - reward); });
}
void BM_MultiplyFloat(benchmark::State& state) {
  Measure(state, [] { benchmark::DoNotOptimize(reward * multiplier); });
}
void BM_MultiplyInt(benchmark::State& state) {
  Measure(state, [] { benchmark::DoNotOptimize(reward * count); });
}
void BM_Greater(benchmark::State& state) {
  Measure(state, [] { benchmark::DoNotOptimize(total > reward); });
}
// Amounts one rounding apart: the fast path cannot tell, so the display-form rule decides.
IdleCurrency nearTotal(0.12345600000000001, 9);
void BM_GreaterOneRoundingApart(benchmark::State& state) {
  Measure(state, [] { benchmark::DoNotOptimize(total > nearTotal); });
}
void BM_ToStringInCurrency(benchmark::State& state) {
  Measure(state, [] { benchmark::DoNotOptimize(total.ToStringInCurrency()); });
}
void BM_GetAsStringToSave(benchmark::State& state) {
  Measure(state, [] { benchmark::DoNotOptimize(IdleCurrency::GetAsStringToSave(total)); });
}
void BM_FromString(benchmark::State& state) {
  const std::string saved = IdleCurrency::GetAsStringToSave(total);
  Measure(state, [&] { benchmark::DoNotOptimize(IdleCurrency::FromString(saved, {})); });
}

BENCHMARK(BM_Add);
BENCHMARK(BM_Subtract);
BENCHMARK(BM_MultiplyFloat);
BENCHMARK(BM_MultiplyInt);
BENCHMARK(BM_Greater);
BENCHMARK(BM_GreaterOneRoundingApart);
BENCHMARK(BM_ToStringInCurrency);
BENCHMARK(BM_GetAsStringToSave);
BENCHMARK(BM_FromString);

}  // namespace
