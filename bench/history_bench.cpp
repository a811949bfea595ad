// The version store on a warm store of 100,000 versions (200 setups with
// their 500 versions each): what recording one more costs a save, and what
// listing one setup's versions costs the History window.

#include <string>

#include "bench_support.h"
#include "history/version_store.h"
#include "warm_store.h"

namespace gridvane::bench {
namespace {

// One new version for a setup that has its 500: an insert, the look for
// versions to let go (none, below the limit), one commit.
void BM_RecordIntoWarmStore(benchmark::State& state) {
  VersionStore store(WarmStoreFile());
  // Counted across the runs Google Benchmark makes, so that every version is new.
  static int n = 0;
  for (auto _ : state) {
    const auto recorded =
        store.Record(WarmSetupPath(n % kWarmSetups), SetupWithRearWeight(2000 + n), VersionSource::Saved);
    if (!recorded || !recorded->added) {
      state.SkipWithError(recorded ? "the same content" : recorded.error().message.c_str());
      break;
    }
    ++n;
  }
}
BENCHMARK(BM_RecordIntoWarmStore)->Unit(benchmark::kMicrosecond);

// The first call of a program: the store opened, then one setup's list.
void BM_OpenAndListOneSetup(benchmark::State& state) {
  for (auto _ : state) {
    VersionStore store(WarmStoreFile());
    const auto versions = store.List(WarmSetupPath(7));
    if (!versions || versions->size() != kWarmVersionsPerSetup) state.SkipWithError("wrong list");
  }
}
BENCHMARK(BM_OpenAndListOneSetup)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gridvane::bench

BENCHMARK_MAIN();
