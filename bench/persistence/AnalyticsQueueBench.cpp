// AnalyticsQueueBench.cpp: the cost of enqueuing an event and of draining the queue into a
// backend, per event.
#include <benchmark/benchmark.h>

#include "analytics/AnalyticsManager.h"
#include "engine/Engine.h"
#include "engine/flow/FixedStepDriver.h"

namespace nibblewick {
namespace {

// Times the two halves of the analytics queue in batches of 1000 events: pushing events in with
// nothing draining them, and delivering them to a backend that does almost no work. Both
// benchmarks use the same class-wide queue state, so each resets it before it starts.
constexpr int kBatch = 1000;

class CountingBackend : public engine::Component, public IAnalyticsService {
 public:
  bool Initilized() override { return true; }
  void LogCustomEvent(const EventData& eventData) override {
    benchmark::DoNotOptimize(eventData.eventParamters.size());
  }
};

void Enqueue(int events) {
  for (int i = 0; i < events; ++i) AnalyticsManager::LogCustomEvent("level_complete", "level", "12");
}

void BM_AnalyticsEnqueue(benchmark::State& state) {
  AnalyticsManager::ResetClassState();
  for (auto _ : state) {
    Enqueue(kBatch);
    state.PauseTiming();
    // Empties the queue off the clock, so it does not grow from one iteration to the next.
    AnalyticsManager::ResetClassState();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_AnalyticsEnqueue);

void BM_AnalyticsDrain(benchmark::State& state) {
  AnalyticsManager::ResetClassState();
  engine::Engine engine(1);
  engine::GameObject& object = engine.CreateObject("Analytics");
  object.AddComponent<CountingBackend>();
  object.AddComponent<AnalyticsManager>();
  // Gives the manager a frame to register the backend, which is ready at once; until then
  // DeliverQueuedEvents returns without draining.
  engine::FixedStepDriver(engine).RunFrames(1);
  for (auto _ : state) {
    state.PauseTiming();
    Enqueue(kBatch);
    state.ResumeTiming();
    AnalyticsManager::DeliverQueuedEvents();
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
  AnalyticsManager::ResetClassState();
}
BENCHMARK(BM_AnalyticsDrain);

}  // namespace
}  // namespace nibblewick
