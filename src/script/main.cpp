// gridvane-script: runs the editor headless, driven by commands on standard
// input; see script_driver.h.

#include <iostream>

#include "common/utf8_console.h"
#include "script/script_driver.h"
#include "script/unexpected_failure.h"

int main() {
  gridvane::UseUtf8Console();
  std::ios::sync_with_stdio(false);
  return gridvane::ReportingUnexpectedFailure(
      [] {
        gridvane::ScriptDriver driver;
        return driver.Run(std::cin, std::cout, std::cerr);
      },
      std::cerr);
}
