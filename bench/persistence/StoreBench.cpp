// StoreBench.cpp: writes and reads per second through DataManager over the real SQLite store,
// with the file on disk under /tmp (every write a committed transaction).
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "persistence/DataManager.h"
#include "platform/SqlitePreferencesStore.h"

namespace nibblewick {
namespace {

using MyCurrency::IdleCurrency;

// A fresh store file for one benchmark run, removed with its folder afterwards.
class ScopedSqliteStore {
 public:
  ScopedSqliteStore() {
    std::string pattern = "/tmp/nibblewick-bench-XXXXXX";
    dir_ = mkdtemp(pattern.data());
    DataManager::InstallStore(std::make_unique<platform::SqlitePreferencesStore>(dir_ / "prefs.sqlite3"));
  }
  ~ScopedSqliteStore() {
    DataManager::InstallStore(nullptr);
    std::filesystem::remove_all(dir_);
  }
  ScopedSqliteStore(const ScopedSqliteStore&) = delete;
  ScopedSqliteStore& operator=(const ScopedSqliteStore&) = delete;

 private:
  std::filesystem::path dir_;
};

void BM_SetInt(benchmark::State& state) {
  ScopedSqliteStore store;
  int value = 0;
  for (auto _ : state) DataManager::SetInt("level_number", ++value);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetInt);

void BM_GetInt(benchmark::State& state) {
  ScopedSqliteStore store;
  DataManager::SetInt("level_number", 7);
  for (auto _ : state) benchmark::DoNotOptimize(DataManager::GetInt("level_number", 1));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetInt);

void BM_SetIdleCurrency(benchmark::State& state) {
  ScopedSqliteStore store;
  IdleCurrency total(0.5, 3);
  for (auto _ : state) {
    total = total + IdleCurrency(0.1, 1);
    DataManager::SetIdleCurrency("Termite_gametotalGameCoin", total);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetIdleCurrency);

void BM_GetIdleCurrency(benchmark::State& state) {
  ScopedSqliteStore store;
  DataManager::SetIdleCurrency("Termite_gametotalGameCoin", IdleCurrency(0.123456789, 42));
  for (auto _ : state) {
    benchmark::DoNotOptimize(DataManager::GetIdleCurrency("Termite_gametotalGameCoin"));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetIdleCurrency);

}  // namespace
}  // namespace nibblewick
