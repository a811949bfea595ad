// gridvane-script: runs the editor headless, driven by commands on standard
// input; see script_driver.h.

#include <iostream>

#include "editor/script/script_driver.h"

int main() {
  std::ios::sync_with_stdio(false);
  gridvane::ScriptDriver driver;
  return driver.Run(std::cin, std::cout, std::cerr);
}
