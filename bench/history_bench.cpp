// The version store on a warm store of 100,000 versions (200 setups with
// their 500 versions each), and on one of 1,000,000 (2,000 setups with
// their 500): what recording one more costs a save, and what listing one
// setup's versions costs the History window.

#include <string>

#include "bench_support.h"
#include "history/version_store.h"
#include "warm_store.h"

namespace gridvane::bench {
namespace {

// One new version for a setup that has its 500: an insert, the oldest
// dropped, one commit. `n` counts across the runs Google Benchmark makes,
// so that every version is new.
void RecordInto(benchmark::State& state, const std::string& storeFile, int setups, int& n) {
  VersionStore store(storeFile);
  for (auto _ : state) {
    const auto recorded = store.Record(WarmSetupPath(n % setups), SetupWithRearWeight(2000 + n), VersionSource::Saved);
    if (!recorded || !recorded->added) {
      state.SkipWithError(recorded ? "the same content" : recorded.error().message.c_str());
      break;
    }
    ++n;
  }
}

void BM_RecordIntoWarmStore(benchmark::State& state) {
  static int n = 0;
  RecordInto(state, WarmStoreFile(), kWarmSetups, n);
}
BENCHMARK(BM_RecordIntoWarmStore)->Unit(benchmark::kMicrosecond);

void BM_RecordIntoMillionStore(benchmark::State& state) {
  static int n = 0;
  RecordInto(state, CopyOfMillionStore(), kMillionSetups, n);
}
BENCHMARK(BM_RecordIntoMillionStore)->Unit(benchmark::kMicrosecond);

// The first call of a program: the store opened, then one setup's list.
void OpenAndList(benchmark::State& state, const std::string& storeFile) {
  for (auto _ : state) {
    VersionStore store(storeFile);
    const auto versions = store.List(WarmSetupPath(7));
    if (!versions || versions->size() != kWarmVersionsPerSetup) state.SkipWithError("wrong list");
  }
}

void BM_OpenAndListOneSetup(benchmark::State& state) { OpenAndList(state, WarmStoreFile()); }
BENCHMARK(BM_OpenAndListOneSetup)->Unit(benchmark::kMicrosecond);

void BM_OpenAndListOneSetupOfMillion(benchmark::State& state) { OpenAndList(state, CopyOfMillionStore()); }
BENCHMARK(BM_OpenAndListOneSetupOfMillion)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gridvane::bench

int main(int argc, char** argv) {
  using namespace gridvane::bench;
  return RunBenchmarks(argc, argv,
                       {
                           {"record one, 1,000,000 / 100,000 versions", "BM_RecordIntoMillionStore",
                            "BM_RecordIntoWarmStore", 0, Clock::Wall},
                           {"open and list, 1,000,000 / 100,000 versions", "BM_OpenAndListOneSetupOfMillion",
                            "BM_OpenAndListOneSetup", 0, Clock::Wall},
                       });
}
