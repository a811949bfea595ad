#pragma once
// The window program's own options, answered before Qt starts so that they
// need no display: "gridvane --help" and "gridvane --version".

#include <span>

namespace gridvane {

enum class ProgramOption { None, Help, Version };

// The first of "--help", "-h" and "--version" among the arguments after the
// program's name; None starts the window.
ProgramOption FindProgramOption(std::span<const char* const> arguments);

// What the options print is ProgramHelpText and ProgramVersionText
// (app/app_messages.h).

}  // namespace gridvane
