#pragma once
// Text from a setup file or a file name, made safe to print on a terminal.

#include <string>

namespace gridvane::cli {

// Control characters as \xNN, so that a name or comment cannot move the
// cursor or split a line.
std::string Printable(const std::string& text);

}  // namespace gridvane::cli
