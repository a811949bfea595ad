#pragma once
// The recorder for an editor that keeps no history: tests, and a window
// whose version store could not be made.

#include "editor/version_recorder.h"

namespace gridvane {

class NullVersionRecorder final : public VersionRecorder {
 public:
  void Record(const std::string&, std::string_view, VersionSource) override {}
};

}  // namespace gridvane
