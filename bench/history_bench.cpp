// The version store on a warm store of 100,000 versions (200 setups with
// their 500 versions each), and on one of 1,000,000 (2,000 setups with
// their 500): what recording one more costs a save, and what listing one
// setup's versions costs the History window. And the diary: logging a run
// for a setup of 1,000 versions with 10,000 runs (as the window does, and as
// a program's first call), and reading its versions with their runs as the
// History window does, against the same setup without runs.

#include <cstdlib>
#include <string>

#include "bench_support.h"
#include "history/setup_history.h"
#include "history/store_reader.h"
#include "history/version_diary.h"
#include "history/version_store.h"
#include "support/temp_folder.h"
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

// One setup with a long diary: 1,000 versions, and `runsPerVersion` runs
// for each (10: 10,000 runs), in a store of its own made on first use.
constexpr int kDiaryVersions = 1'000;
const std::string kDiaryPath = "/home/racer/setups/bristol/DIARY.STG";

const std::string& DiaryStore(int runsPerVersion) {
  static const testing::TempFolder folder("gridvane-diary-store-");
  static std::string files[2];
  std::string& file = files[runsPerVersion > 0 ? 1 : 0];
  if (file.empty()) {
    file = folder / ("runs" + std::to_string(runsPerVersion) + "/history.sqlite");
    if (!FillStore(file, {1, kDiaryVersions, [](int) { return kDiaryPath; }, runsPerVersion})) std::exit(1);
  }
  return file;
}

// The file's content: the newest version's, so that a run adds no version.
const std::string& DiarySetup() {
  static const std::string bytes = SetupWithRearWeight(1000 + (kDiaryVersions - 1) % 500);
  return bytes;
}

// File > Log a Run... accepted in a window that has logged before: the
// run written through the window's history, its connection open.
void LogRunAsTheWindowDoes(benchmark::State& state, int runsPerVersion) {
  SetupHistory history(DiaryStore(runsPerVersion));
  const RunEntry entry{15'432, 10, "tight in 3"};
  for (auto _ : state) {
    if (auto run = history.LogRun(kDiaryPath, DiarySetup(), entry); !run) {
      state.SkipWithError(run.error().message.c_str());
      break;
    }
  }
}

void BM_LogRun10000Runs(benchmark::State& state) { LogRunAsTheWindowDoes(state, 10); }
BENCHMARK(BM_LogRun10000Runs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LogRunNoRuns(benchmark::State& state) { LogRunAsTheWindowDoes(state, 0); }
BENCHMARK(BM_LogRunNoRuns)->Unit(benchmark::kMillisecond)->UseRealTime();

// gridvane-cli log-run: the store opened, the version found, the run written.
void BM_FirstLogRunOfAProgram10000Runs(benchmark::State& state) {
  const RunEntry entry{15'432, 10, "tight in 3"};
  for (auto _ : state) {
    VersionStore store(DiaryStore(10));
    if (auto run = store.LogRun(kDiaryPath, DiarySetup(), VersionSource::Opened, entry); !run) {
      state.SkipWithError(run.error().message.c_str());
      break;
    }
  }
}
BENCHMARK(BM_FirstLogRunOfAProgram10000Runs)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the History window reads when it opens: the versions, their runs,
// each version's diary and the fastest.
void ReadDiary(benchmark::State& state, int runsPerVersion) {
  StoreReader reader(DiaryStore(runsPerVersion));
  for (auto _ : state) {
    const auto versions = reader.List(kDiaryPath);
    const auto runs = reader.Runs(kDiaryPath);
    if (!versions || !runs || versions->size() != static_cast<std::size_t>(kDiaryVersions)) {
      state.SkipWithError("wrong list");
      break;
    }
    benchmark::DoNotOptimize(DiaryByVersion(*runs));
    benchmark::DoNotOptimize(FastestVersion(*runs));
  }
}

void BM_ReadDiary10000Runs(benchmark::State& state) { ReadDiary(state, 10); }
BENCHMARK(BM_ReadDiary10000Runs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadDiaryNoRuns(benchmark::State& state) { ReadDiary(state, 0); }
BENCHMARK(BM_ReadDiaryNoRuns)->Unit(benchmark::kMillisecond)->UseRealTime();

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
                           {"log a run, 1,000 versions: 10,000 runs / none", "BM_LogRun10000Runs/real_time",
                            "BM_LogRunNoRuns/real_time", 0, Clock::Wall},
                           {"read the diary, 1,000 versions: 10,000 runs / none", "BM_ReadDiary10000Runs/real_time",
                            "BM_ReadDiaryNoRuns/real_time", 0, Clock::Wall},
                       });
}
