#pragma once
// Text from a setup file, a file name, the version store or a script, made
// safe to print on a terminal: a control character in it could move the
// cursor, retitle the window (ESC ] 0 ; ... BEL) or split a line.

#include <string>
#include <string_view>

namespace gridvane {

// Each control character written out: below 0x20 and DEL as \xNN
// ("\x1B"), the C1 controls U+0080 to U+009F, which UTF-8 holds as two
// bytes, as \u0080 to \u009F. Every other byte stays as it is.
std::string Printable(std::string_view text);

// The same for text of several lines (a comment as people see it): its
// line feeds stay line feeds.
std::string PrintableLines(std::string_view text);

}  // namespace gridvane
