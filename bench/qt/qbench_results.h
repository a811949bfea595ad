#pragma once
// What the QBENCHMARK programs share: running their test functions with Qt
// Test's results kept, and a closing table of ratios between them.

#include <QObject>
#include <map>
#include <span>
#include <string>

namespace gridvane::bench {

// One benchmark result: Qt Test's metric ("WalltimeMilliseconds", ...) and
// its value per iteration.
struct QBenchResult {
  std::string metric;
  double perIteration = 0;
};

// The results by "function:tag".
using QBenchResults = std::map<std::string, QBenchResult>;

struct QBenchRun {
  int status = 0;
  // The run under valgrind that -callgrind starts: its parent reports.
  bool child = false;
  QBenchResults results;
};

// Runs the test functions of `bench` as QTest::qExec does with the
// program's arguments, the results going to standard output as text and,
// through a CSV log, into the returned results (with -callgrind, those the
// child under valgrind measured). Call once, after the QApplication is made.
QBenchRun ExecBench(QObject& bench);

// One line of the table: the result of `measured` divided by that of
// `baseline` ("function:tag" both), against a target (0: none).
struct QBenchRatio {
  const char* label;
  const char* measured;
  const char* baseline;
  double target;
};

// Prints `heading`, then each ratio whose two results are there, then the
// unit: the baseline's metric per `per` ("key press").
void PrintRatios(const char* heading, const QBenchResults& results, std::span<const QBenchRatio> ratios,
                 const char* per);

}  // namespace gridvane::bench
