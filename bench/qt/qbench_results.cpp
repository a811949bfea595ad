#include "qbench_results.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <exception>
#include <vector>

namespace gridvane::bench {
namespace {

// One line of Qt Test's CSV benchmark log: "function","tag","metric",value
// per iteration,total,iterations. Texts are quoted, with "" for a quote.
std::vector<std::string> CsvCells(const std::string& line) {
  std::vector<std::string> cells(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        cells.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        cells.back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      cells.emplace_back();
    } else {
      cells.back() += c;
    }
  }
  return cells;
}

QBenchResults ReadResults(const QString& path) {
  QBenchResults results;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return results;
  while (!file.atEnd()) {
    const std::string line = file.readLine().trimmed().toStdString();
    const std::vector<std::string> cells = CsvCells(line);
    if (cells.size() < 4) continue;
    try {
      results[cells[0] + ":" + cells[1]] = {cells[2], std::stod(cells[3])};
    } catch (const std::exception&) {
      // a heading or a line of another kind
    }
  }
  return results;
}

}  // namespace

QBenchRun ExecBench(QObject& bench) {
  // With -callgrind, Qt Test runs this program again under valgrind with the
  // command line it was given and "-callgrindchild"; the child learns from
  // the environment where the parent wants the results.
  QTemporaryDir folder;
  QBenchRun run;
  run.child = QCoreApplication::arguments().contains(QStringLiteral("-callgrindchild"));
  const char* const kResultsVariable = "GRIDVANE_QBENCH_CSV";
  if (!run.child) qputenv(kResultsVariable, folder.filePath(QStringLiteral("results.csv")).toLocal8Bit());
  const QString csv = qEnvironmentVariable(kResultsVariable);
  QStringList arguments = QCoreApplication::arguments();
  arguments << QStringLiteral("-o") << csv + QStringLiteral(",csv") << QStringLiteral("-o") << QStringLiteral("-,txt");
  run.status = QTest::qExec(&bench, arguments);
  if (!run.child) run.results = ReadResults(csv);
  return run;
}

void PrintRatios(const char* heading, const QBenchResults& results, std::span<const QBenchRatio> ratios,
                 const char* per) {
  std::printf("\n%s\n", heading);
  std::printf("  %-42s %12s %12s %8s %8s\n", "", "measured", "baseline", "ratio", "target");
  const QBenchResult* unit = nullptr;
  for (const QBenchRatio& r : ratios) {
    const auto m = results.find(r.measured);
    const auto b = results.find(r.baseline);
    if (m == results.end() || b == results.end() || b->second.perIteration <= 0) continue;
    const double ratio = m->second.perIteration / b->second.perIteration;
    if (r.target > 0) {
      std::printf("  %-42s %12.6g %12.6g %8.2f %7.4gx %s\n", r.label, m->second.perIteration, b->second.perIteration,
                  ratio, r.target, ratio <= r.target ? "met" : "MISSED");
    } else {
      std::printf("  %-42s %12.6g %12.6g %8.2f\n", r.label, m->second.perIteration, b->second.perIteration, ratio);
    }
    if (!unit) unit = &b->second;
  }
  if (unit) std::printf("  (%s per %s)\n", unit->metric.c_str(), per);
  std::fflush(stdout);
}

}  // namespace gridvane::bench
