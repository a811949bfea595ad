// The version store on a warm store of 100,000 versions (200 setups with
// their 500 versions each): what recording one more costs a save, and what
// listing one setup's versions costs the History window.

#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "bench_support.h"
#include "history/version_store.h"
#include "model/field_table.h"
#include "setupfile/setup_codec.h"

namespace gridvane::bench {
namespace {

constexpr int kPaths = 200;

std::string SetupWith(int rearWeight) {
  std::array<std::string, kFieldCount> texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = std::string(kFieldRows[i].defaultText);
  texts[12] = std::to_string(rearWeight);
  return EncodeSetup(texts, "a comment of a few words", "BRISTOL.").value();
}

std::string PathOf(int k) { return "/home/racer/setups/bristol/SETUP" + std::to_string(k) + ".STG"; }

// The store is filled once per program, in one transaction of its own, so
// that the benchmarks start from a full and warm file.
const std::string& WarmStore() {
  static const std::string file = [] {
    const auto folder = std::filesystem::temp_directory_path() / "gridvane-history-bench";
    std::filesystem::remove_all(folder);
    const std::string path = (folder / "history.sqlite").string();
    {
      VersionStore store(path);
      (void)store.List(PathOf(0)).value();  // makes the schema
    }
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO versions (path, time, source, content, summary) "
                       "VALUES (?1, 0, 'saved', ?2, 'Rear Weight +5')",
                       -1, &insert, nullptr);
    for (int n = 0; n < kVersionsKeptPerPath; ++n) {
      const std::string bytes = SetupWith(1000 + n);
      for (int k = 0; k < kPaths; ++k) {
        const std::string path = PathOf(k);
        sqlite3_bind_text(insert, 1, path.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_blob(insert, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        sqlite3_step(insert);
        sqlite3_reset(insert);
      }
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return path;
  }();
  return file;
}

// One new version for a setup that has its 500: an insert, the oldest
// dropped, one commit.
void BM_RecordIntoWarmStore(benchmark::State& state) {
  VersionStore store(WarmStore());
  // Counted across the runs Google Benchmark makes, so that every version is new.
  static int n = 0;
  for (auto _ : state) {
    const auto recorded = store.Record(PathOf(n % kPaths), SetupWith(2000 + n), VersionSource::Saved);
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
    VersionStore store(WarmStore());
    const auto versions = store.List(PathOf(7));
    if (!versions || versions->size() != kVersionsKeptPerPath) state.SkipWithError("wrong list");
  }
}
BENCHMARK(BM_OpenAndListOneSetup)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gridvane::bench

BENCHMARK_MAIN();
