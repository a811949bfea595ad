#pragma once
// A TempFolder that unprivileged children can work in. POSIX.

#include "support/temp_folder.h"

namespace gridvane::testing {

// When the tests run as root, the folder belongs to kNobody (the user that
// RunInChild's unprivileged children run as).
class ScratchFolder : public TempFolder {
 public:
  ScratchFolder();
};

}  // namespace gridvane::testing
