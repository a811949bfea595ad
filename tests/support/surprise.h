#pragma once
// What a double does with a call its test did not prepare it for (a
// question with no answer queued, a dialog with no path queued): it reports
// it here and carries on as a cancel would. The GoogleTest executables make
// a report fail the running test (gtest_surprise.cpp); elsewhere (Qt Test,
// benchmarks, fuzzing) a report is ignored.

#include <string>

namespace gridvane::testing {

using SurpriseHandler = void (*)(const std::string& what);

void SetSurpriseHandler(SurpriseHandler handler);
void Surprise(const std::string& what);

}  // namespace gridvane::testing
