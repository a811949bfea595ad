// gridvane-script's own catch: what escapes the driver is told in the
// window's words, and the program ends with status 1.

#include <gtest/gtest.h>

#include <new>
#include <sstream>
#include <stdexcept>

#include "script/unexpected_failure.h"

namespace gridvane {
namespace {

TEST(ScriptFailure, WhatEscapesIsToldAndEndsWithStatusOne) {
  const struct {
    const char* name;
    void (*fail)();
    const char* told;
  } cases[] = {
      {"a described failure", [] { throw std::runtime_error("the disk went away"); },
       "gridvane-script: Unexpected error: the disk went away\n"},
      {"no memory left", [] { throw std::bad_alloc(); }, "gridvane-script: Unexpected error: std::bad_alloc\n"},
      {"a failure with no description", [] { throw 42; }, "gridvane-script: Unexpected error: unknown failure\n"},
  };
  for (const auto& c : cases) {
    std::ostringstream err;
    const int status = ReportingUnexpectedFailure(
        [&c] {
          c.fail();
          return 0;
        },
        err);
    EXPECT_EQ(status, 1) << c.name;
    EXPECT_EQ(err.str(), c.told) << c.name;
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
