#include "bench_support.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <utility>

namespace {

// A plain counter: the benchmarks run on one thread, and an atomic increment
// would weigh on the cheapest benchmarks more than on the others.
long allocationCount = 0;

}  // namespace

// Counted replacements of the global allocation functions; the unsized and
// sized deletes are replaced too, so that every pair matches.
void* operator new(std::size_t size) {
  ++allocationCount;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace gridvane::bench {

long Allocations() { return allocationCount; }

benchmark::internal::Benchmark* WithMinimum(benchmark::internal::Benchmark* b) {
  return b->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

namespace {

// Shows every run as the console reporter does and keeps one time per
// benchmark: with repetitions the minimum (or the median), else the run's own.
class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  using ConsoleReporter::ConsoleReporter;

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const std::string name = run.run_name.str();
      Keep(times_[{name, Clock::Cpu}], run, run.GetAdjustedCPUTime());
      Keep(times_[{name, Clock::Wall}], run, run.GetAdjustedRealTime());
    }
  }

  // Nanoseconds per iteration of a benchmark that ran, or a negative number.
  double Nanoseconds(const std::string& name, Clock clock) const {
    const auto found = times_.find({name, clock});
    if (found == times_.end()) return -1;
    const Seen& seen = found->second;
    if (seen.hasMinimum) return seen.minimum;
    if (seen.hasMedian) return seen.median;
    return seen.count > 0 ? seen.sum / static_cast<double>(seen.count) : -1;
  }

 private:
  struct Seen {
    double minimum = 0;
    bool hasMinimum = false;
    double median = 0;
    bool hasMedian = false;
    double sum = 0;
    long count = 0;
  };

  static void Keep(Seen& seen, const Run& run, double time) {
    const double nanoseconds = ToNanoseconds(time, run.time_unit);
    if (run.run_type == Run::RT_Aggregate) {
      if (run.aggregate_name == "min") {
        seen.minimum = nanoseconds;
        seen.hasMinimum = true;
      } else if (run.aggregate_name == "median") {
        seen.median = nanoseconds;
        seen.hasMedian = true;
      }
    } else {
      seen.sum += nanoseconds;
      ++seen.count;
    }
  }

  static double ToNanoseconds(double time, benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kNanosecond: return time;
      case benchmark::kMicrosecond: return time * 1e3;
      case benchmark::kMillisecond: return time * 1e6;
      case benchmark::kSecond: return time * 1e9;
    }
    return time;
  }

  std::map<std::pair<std::string, Clock>, Seen> times_;
};

void PrintRatios(const RatioReporter& reporter, const std::vector<Ratio>& ratios) {
  bool header = false;
  for (const Ratio& ratio : ratios) {
    const double measured = reporter.Nanoseconds(ratio.measured, ratio.clock);
    const double baseline = reporter.Nanoseconds(ratio.baseline, ratio.clock);
    if (measured < 0 || baseline <= 0) continue;
    if (!header) {
      std::printf("\n%-52s %11s %11s %7s  %s\n", "Ratio (CPU time; wall time where marked)", "measured", "baseline",
                  "ratio", "target");
      header = true;
    }
    const double value = measured / baseline;
    const std::string label = ratio.clock == Clock::Wall ? ratio.label + " [wall]" : ratio.label;
    std::printf("%-52s %8.1f ns %8.1f ns %7.2f", label.c_str(), measured, baseline, value);
    if (ratio.target > 0) {
      std::printf("  <= %.2f %s", ratio.target, value <= ratio.target ? "met" : "MISSED");
    }
    std::printf("\n");
  }
  std::fflush(stdout);
}

}  // namespace

int RunBenchmarks(int argc, char** argv, const std::vector<Ratio>& ratios) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                               : benchmark::ConsoleReporter::OO_Tabular);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintRatios(reporter, ratios);
  benchmark::Shutdown();
  return 0;
}

}  // namespace gridvane::bench
