#include "common/utc_time.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace gridvane {
namespace {

TEST(UtcTimeText, WritesTheSecondInUtc) {
  const struct {
    std::int64_t seconds;
    const char* text;
  } cases[] = {
      {0, "1970-01-01T00:00:00Z"},
      {1714566896, "2024-05-01T12:34:56Z"},
      {1709251199, "2024-02-29T23:59:59Z"},  // a leap day's last second
      {951868800, "2000-03-01T00:00:00Z"},   // after 2000's leap day
      {4102444800, "2100-01-01T00:00:00Z"},  // beyond 32-bit seconds
      {-1, "1969-12-31T23:59:59Z"},
      {-86400 * 365, "1969-01-01T00:00:00Z"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UtcTimeText(std::chrono::sys_seconds(std::chrono::seconds(c.seconds))), c.text) << c.seconds;
  }
}

}  // namespace
}  // namespace gridvane
