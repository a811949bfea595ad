#include "support/fake_recorder.h"

namespace gridvane::testing {

void FakeRecorder::Record(const std::string& path, std::string_view bytes, VersionSource source) {
  versions.push_back({path, std::string(bytes), source});
}

std::ostream& operator<<(std::ostream& out, const FakeRecorder::Kept& kept) {
  // The source by its number: its words live in the history library, which the kit does not link.
  return out << "source " << static_cast<int>(kept.source) << ' ' << kept.path << ", " << kept.bytes.size() << " bytes";
}

}  // namespace gridvane::testing
