// gridvane-script's own catch: what escapes the driver is told in the
// window's words, and the program ends with status 1.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "script/unexpected_failure.h"
#include "support/escaping_failure.h"

namespace gridvane {
namespace {

TEST(ScriptFailure, WhatEscapesIsToldAndEndsWithStatusOne) {
  for (const testing::EscapingFailure& c : testing::kEscapingFailures) {
    std::ostringstream err;
    const int status = ReportingUnexpectedFailure(
        [&c] {
          c.fail();
          return 0;
        },
        err);
    EXPECT_EQ(status, 1) << c.name;
    EXPECT_EQ(err.str(), "gridvane-script: Unexpected error: " + std::string(c.description) + "\n") << c.name;
  }
}

TEST(ScriptFailure, AnOrdinaryRunKeepsItsStatusAndSaysNothing) {
  for (const int status : {0, 2}) {
    std::ostringstream err;
    EXPECT_EQ(ReportingUnexpectedFailure([status] { return status; }, err), status);
    EXPECT_EQ(err.str(), "");
  }
}

}  // namespace
}  // namespace gridvane
