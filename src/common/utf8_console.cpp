#include "common/utf8_console.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace gridvane {

void UseUtf8Console() {
#ifdef _WIN32
  // Fails harmlessly when the output is a file or a pipe, not a console.
  SetConsoleOutputCP(CP_UTF8);
#endif
}

}  // namespace gridvane
