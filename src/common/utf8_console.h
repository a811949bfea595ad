#pragma once
// The programs write UTF-8. A Windows console shows bytes in its own code
// page unless told otherwise, which turns every accented letter into two
// wrong ones; elsewhere a terminal takes UTF-8 as it is.

namespace gridvane {

// Has the console (when there is one) show the program's output as UTF-8.
void UseUtf8Console();

}  // namespace gridvane
