#pragma once
// What every Gridvane benchmark program shares: a count of heap allocations,
// reported per iteration, and a closing table of ratios between benchmarks.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace gridvane::bench {

// Heap allocations made through operator new since the program started.
long Allocations();

// Runs the loop body of a benchmark and records the allocations it made per
// iteration as the counter "allocs".
class AllocationCounter {
 public:
  explicit AllocationCounter(benchmark::State& state) : state_(state), before_(Allocations()) {}
  ~AllocationCounter() {
    state_.counters["allocs"] =
        benchmark::Counter(static_cast<double>(Allocations() - before_), benchmark::Counter::kAvgIterations);
  }
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;

 private:
  benchmark::State& state_;
  long before_;
};

// Adds the statistic "min" to a benchmark's repetitions: another program
// on the machine can only add time, so the fastest repetition is the
// steadiest figure. Returns the benchmark, for chaining.
benchmark::internal::Benchmark* WithMinimum(benchmark::internal::Benchmark* b);

// Which of a benchmark's times a ratio compares: its CPU time, or its wall
// time where what counts is how long the user waits (a disk, another thread).
enum class Clock { Cpu, Wall };

// One line of the closing table: the time of `measured` divided by the time
// of `baseline` (both full benchmark names), against a target when there is
// one (0: none).
struct Ratio {
  std::string label;
  std::string measured;
  std::string baseline;
  double target = 0;
  Clock clock = Clock::Cpu;
};

// Runs the benchmarks the command line selects (the usual --benchmark_*
// flags), then prints each ratio whose two benchmarks ran. Returns the exit
// status:
// 0, also when a target is missed (the table says so), 1 on a bad argument.
// With repetitions, the fastest repetition of each is compared (see
// WithMinimum), else the median, else the single run.
int RunBenchmarks(int argc, char** argv, const std::vector<Ratio>& ratios);

}  // namespace gridvane::bench
