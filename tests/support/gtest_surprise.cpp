// Linked into every GoogleTest executable: a double's surprise fails the
// running test.

#include <gtest/gtest.h>

#include "support/surprise.h"

namespace gridvane::testing {
namespace {

[[maybe_unused]] const bool installed = [] {
  SetSurpriseHandler([](const std::string& what) { ADD_FAILURE() << what; });
  return true;
}();

}  // namespace
}  // namespace gridvane::testing
