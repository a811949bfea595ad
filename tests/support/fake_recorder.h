#pragma once
// The one version recorder double: keeps every version handed to it, in
// order, so that a test sees what the editor recorded and when.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "editor/version_recorder.h"

namespace gridvane::testing {

class FakeRecorder final : public VersionRecorder {
 public:
  struct Kept {
    std::string path;
    std::string bytes;
    VersionSource source;
    friend bool operator==(const Kept&, const Kept&) = default;
  };

  // Every version handed in, oldest first.
  std::vector<Kept> versions;

  void Record(const std::string& path, std::string_view bytes, VersionSource source) override;
};

// "source 0 /sim/a.stg, 148 bytes" (the enumerator's number), for a failing
// test's message.
std::ostream& operator<<(std::ostream& out, const FakeRecorder::Kept& kept);

}  // namespace gridvane::testing
