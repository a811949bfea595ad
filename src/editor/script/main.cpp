// gridvane-script: runs the editor headless, driven by commands on standard
// input; see script_driver.h.

#include <iostream>

#include "editor/script/script_driver.h"
#include "editor/script/unexpected_failure.h"

int main() {
  std::ios::sync_with_stdio(false);
  return gridvane::ReportingUnexpectedFailure(
      [] {
        gridvane::ScriptDriver driver;
        return driver.Run(std::cin, std::cout, std::cerr);
      },
      std::cerr);
}
