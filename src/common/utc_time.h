#pragma once
// A moment written as people and programs read it in UTC.

#include <chrono>
#include <string>

namespace gridvane {

// "2024-05-01T12:34:56Z": the moment in UTC, to the second.
std::string UtcTimeText(std::chrono::sys_seconds time);

}  // namespace gridvane
