// gridvane-cli's own catch: what escapes a command is told in the window's
// words, and the program ends with the status of trouble.

#include "cli/unexpected_failure.h"

#include <gtest/gtest.h>

#include <new>
#include <sstream>
#include <stdexcept>

namespace gridvane::cli {
namespace {

TEST(UnexpectedFailure, WhatEscapesIsToldAndEndsWithStatusTwo) {
  const struct {
    const char* name;
    void (*fail)();
    const char* told;
  } cases[] = {
      {"a described failure", [] { throw std::runtime_error("the disk went away"); },
       "gridvane-cli: Unexpected error: the disk went away\n"},
      {"no memory left", [] { throw std::bad_alloc(); }, "gridvane-cli: Unexpected error: std::bad_alloc\n"},
      {"a failure with no description", [] { throw 42; }, "gridvane-cli: Unexpected error: unknown failure\n"},
  };
  for (const auto& c : cases) {
    std::ostringstream err;
    const int status = ReportingUnexpectedFailure(
        [&c] {
          c.fail();
          return 0;
        },
        err);
    EXPECT_EQ(status, 2) << c.name;
    EXPECT_EQ(err.str(), c.told) << c.name;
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
