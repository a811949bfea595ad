#pragma once
// A parameter's short name, as the command line, the window's comparison
// and screen readers name it.

#include <string>
#include <string_view>

namespace gridvane {

// The parameter's name: its description up to the run of blanks or the
// parenthesis that precedes a note ("LF Camber", "Front Spoiler", "Turbo
// Boast", "Unknown 1").
std::string ParameterName(std::string_view label);

}  // namespace gridvane
