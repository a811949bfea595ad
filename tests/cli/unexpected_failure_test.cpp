// gridvane-cli's own catch: what escapes a command is told in the window's
// words, and the program ends with the status of trouble.

#include "cli/unexpected_failure.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/escaping_failure.h"

namespace gridvane::cli {
namespace {

TEST(UnexpectedFailure, WhatEscapesIsToldAndEndsWithStatusTwo) {
  for (const testing::EscapingFailure& c : testing::kEscapingFailures) {
    std::ostringstream err;
    const int status = ReportingUnexpectedFailure(
        [&c] {
          c.fail();
          return 0;
        },
        err);
    EXPECT_EQ(status, 2) << c.name;
    EXPECT_EQ(err.str(), "gridvane-cli: Unexpected error: " + std::string(c.description) + "\n") << c.name;
  }
}

TEST(UnexpectedFailure, AnOrdinaryRunKeepsItsStatusAndSaysNothing) {
  for (const int status : {0, 1, 2}) {
    std::ostringstream err;
    EXPECT_EQ(ReportingUnexpectedFailure([status] { return status; }, err), status);
    EXPECT_EQ(err.str(), "");
  }
}

}  // namespace
}  // namespace gridvane::cli
