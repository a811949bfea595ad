// Drives the edit session with the action sequence that a fuzzer's bytes
// choose, checking its rules after every action (see editor_exerciser.h).
// Each input starts from a freshly started window and fresh files, so that a
// finding replays from its input alone. The files are held in memory: on the
// disk, making and removing a folder of files for every input cost twenty
// times the input's own actions; the seeded tests run on the disk.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "reliability/editor_exerciser.h"

namespace {

class FuzzChooser final : public gridvane::testing::Chooser {
 public:
  explicit FuzzChooser(FuzzedDataProvider& data) : data_(data) {}
  unsigned Below(unsigned n) override { return data_.ConsumeIntegralInRange<unsigned>(0, n - 1); }

 private:
  FuzzedDataProvider& data_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  FuzzChooser choose(data);
  gridvane::testing::EditorExerciser exerciser(gridvane::testing::Storage::Memory);
  while (data.remaining_bytes() > 0 && !exerciser.Ended()) {
    if (const auto broken = exerciser.Step(choose)) {
      std::fprintf(stderr, "%s\n", broken->c_str());
      std::abort();
    }
  }
  return 0;
}
