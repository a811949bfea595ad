#include "common/utc_time.h"

#include <cstdio>

namespace gridvane {

std::string UtcTimeText(std::chrono::sys_seconds time) {
  using namespace std::chrono;
  // The calendar of <chrono>, not gmtime: the same on every system, also
  // before 1970.
  const sys_days day = floor<days>(time);
  const year_month_day date(day);
  const hh_mm_ss clock(time - day);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()));
  return text;
}

}  // namespace gridvane
