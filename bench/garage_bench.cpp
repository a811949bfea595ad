// The garage over 10,000 setups with the page cache warm: the scan against
// reading the same files raw, in the process and as whole processes
// (gridvane-cli list --json against cat, compared by wall time and by the
// children's CPU time, outside the ratio table, which is CPU time); a rescan of the unchanged folder;
// sorting and filtering the rows; the memory a row takes; and a folder of
// 100,000 files that are no setups.

#include <sys/resource.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "bench_support.h"
#include "garage/garage.h"
#include "garage/garage_intake.h"
#include "garage/row_order.h"
#include "garage_folder.h"
#include "setupfile/system_file_system.h"
#include "support/fake_file_system.h"
#include "support/temp_folder.h"

namespace gridvane::bench {
namespace {

constexpr int kNonSetups = 100'000;

// The 10,000 setups, and a folder of 100,000 files that are no setups,
// made once for the whole run.
struct Folders {
  GarageFolder setups;
  testing::TempFolder nonSetups{"gridvane-garage-bench-other-"};

  Folders() {
    for (int n = 0; n < kNonSetups; ++n) std::ofstream(nonSetups / ("f" + std::to_string(n) + ".txt")) << n;
  }
};

const Folders& TheFolders() {
  static const Folders folders;
  return folders;
}

// A garage scanned through the intake every front uses, on one thread: the
// files one after another, as the raw read beside it reads them.
struct ScannedGarage {
  explicit ScannedGarage(FileSystem& files) : garage(files) {}
  bool Scan(const std::string& folder) {
    intake.Open(folder);
    return Rescan();
  }
  bool Rescan() { return ScanHere(intake, false, 1).has_value(); }
  const std::vector<GarageRow>& Rows() const { return garage.Rows(); }

  Garage garage;
  GarageIntake intake{garage};
};

void Scan(benchmark::State& state) {
  const Folders& folders = TheFolders();
  SystemFileSystem files;
  std::size_t rows = 0;
  for (auto _ : state) {
    ScannedGarage garage(files);
    if (!garage.Scan(folders.setups.Path())) state.SkipWithError("scan failed");
    rows = garage.Rows().size();
  }
  state.counters["rows"] = static_cast<double>(rows);
}

void ReadRaw(benchmark::State& state) {
  const Folders& folders = TheFolders();
  for (auto _ : state) benchmark::DoNotOptimize(ReadWhole(folders.setups.SetupPaths()));
}

void Rescan(benchmark::State& state) {
  const Folders& folders = TheFolders();
  // Counts the files the garage opens, so that a rescan shows it read none.
  SystemFileSystem system;
  testing::FakeFileSystem files{system};
  ScannedGarage garage(files);
  if (!garage.Scan(folders.setups.Path())) state.SkipWithError("scan failed");
  files.ResetCounts();
  for (auto _ : state) {
    if (!garage.Rescan()) state.SkipWithError("rescan failed");
  }
  long opens = 0;
  for (const auto& [path, count] : files.ReadOpens()) opens += count;
  state.counters["files_read"] = benchmark::Counter(static_cast<double>(opens), benchmark::Counter::kAvgIterations);
}

void SortAndFilter(benchmark::State& state) {
  const Folders& folders = TheFolders();
  SystemFileSystem files;
  ScannedGarage garage(files);
  if (!garage.Scan(folders.setups.Path())) state.SkipWithError("scan failed");
  const RowFilter filter{std::nullopt, "QUALIF"};
  const SortColumn byLfTire{RowColumn::Field, 0};
  std::size_t shown = 0;
  for (auto _ : state) shown = ShownRows(garage.Rows(), filter, byLfTire, true).size();
  state.counters["shown"] = static_cast<double>(shown);
}

// The bytes a row takes: the row itself and what its texts hold on the heap.
void BytesPerRow(benchmark::State& state) {
  const Folders& folders = TheFolders();
  SystemFileSystem files;
  ScannedGarage garage(files);
  if (!garage.Scan(folders.setups.Path())) state.SkipWithError("scan failed");
  double bytes = 0;
  for (auto _ : state) {
    std::size_t total = garage.Rows().capacity() * sizeof(GarageRow);
    for (const GarageRow& row : garage.Rows()) {
      for (const std::string* text : {&row.file, &row.nameField, &row.comment}) {
        if (text->capacity() > 15) total += text->capacity() + 1;
      }
      if (row.error && row.error->capacity() > 15) total += row.error->capacity() + 1;
    }
    bytes = static_cast<double>(total) / static_cast<double>(garage.Rows().size());
  }
  state.counters["bytes_per_row"] = bytes;
}

void ScanNonSetups(benchmark::State& state) {
  const Folders& folders = TheFolders();
  SystemFileSystem files;
  for (auto _ : state) {
    ScannedGarage garage(files);
    if (!garage.Scan(folders.nonSetups.Path()) || !garage.Rows().empty()) state.SkipWithError("wrong scan");
  }
}

double ChildrenCpuSeconds() {
  struct rusage usage {};
  ::getrusage(RUSAGE_CHILDREN, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The benchmark's own CPU time leaves out its children's, so that is a
// counter of its own ("child_cpu_ms", per run); the wall time includes it.
void RunShell(benchmark::State& state, const std::string& command) {
  const double before = ChildrenCpuSeconds();
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError(command.c_str());
  }
  state.counters["child_cpu_ms"] =
      benchmark::Counter((ChildrenCpuSeconds() - before) * 1000, benchmark::Counter::kAvgIterations);
}

void ListProcess(benchmark::State& state) {
  RunShell(state, "'" GRIDVANE_CLI_EXECUTABLE "' list '" + TheFolders().setups.Path() + "' --json >/dev/null");
}

void CatProcess(benchmark::State& state) {
  RunShell(state, "cd '" + TheFolders().setups.Path() + "' && cat */*.stg >/dev/null");
}

}  // namespace
}  // namespace gridvane::bench

int main(int argc, char** argv) {
  using namespace gridvane::bench;
  const auto ms = benchmark::kMillisecond;
  WithMinimum(benchmark::RegisterBenchmark("Garage/Scan10000", Scan))->Unit(ms);
  WithMinimum(benchmark::RegisterBenchmark("Garage/ReadRaw10000", ReadRaw))->Unit(ms);
  WithMinimum(benchmark::RegisterBenchmark("Garage/Rescan10000Unchanged", Rescan))->Unit(ms);
  WithMinimum(benchmark::RegisterBenchmark("Garage/SortAndFilter10000", SortAndFilter))->Unit(ms);
  benchmark::RegisterBenchmark("Garage/BytesPerRow", BytesPerRow)->Iterations(1);
  WithMinimum(benchmark::RegisterBenchmark("Garage/Scan100000NonSetups", ScanNonSetups))->Unit(ms);
  WithMinimum(benchmark::RegisterBenchmark("Garage/ListJsonProcess", ListProcess))->Unit(ms)->UseRealTime();
  WithMinimum(benchmark::RegisterBenchmark("Garage/CatProcess", CatProcess))->Unit(ms)->UseRealTime();
  return RunBenchmarks(argc, argv,
                       {
                           {"scan / raw read", "Garage/Scan10000", "Garage/ReadRaw10000", 2},
                           {"rescan / scan", "Garage/Rescan10000Unchanged", "Garage/Scan10000", 0.1},
                       });
}
