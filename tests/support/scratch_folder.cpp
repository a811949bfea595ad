#include "support/scratch_folder.h"

#include <unistd.h>

#include <stdexcept>

#include "support/child_process.h"

namespace gridvane::testing {

ScratchFolder::ScratchFolder() : TempFolder("gridvane-reliability-") {
  if (::geteuid() == 0 && ::chown(Path().c_str(), kNobody, kNobody) != 0) throw std::runtime_error("chown failed");
}

}  // namespace gridvane::testing
