#pragma once
// One program for all of a module's Qt Test classes: each test file
// registers its class with GRIDVANE_QTEST(Class) instead of QTEST_MAIN,
// and the program runs the class named by its first argument, in a process
// of its own, as QTEST_MAIN would.

#include <QObject>
#include <functional>
#include <memory>

namespace gridvane::testing {

bool RegisterQtTest(const char* name, std::function<std::unique_ptr<QObject>()> make);

// Runs the class named by argv[1] with the remaining arguments; lists the
// classes when none is named or the name is unknown.
int RunQtTests(int argc, char** argv);

}  // namespace gridvane::testing

#define GRIDVANE_QTEST(Class)                                                                        \
  namespace {                                                                                        \
  [[maybe_unused]] const bool registered##Class =                                                    \
      gridvane::testing::RegisterQtTest(#Class, [] { return std::unique_ptr<QObject>(new Class); }); \
  }
