// Drives the editor core with the action sequence that a fuzzer's bytes
// choose, checking its rules after every action (see editor_exerciser.h).
// Each input starts from a freshly started window and a fresh folder of
// files, so that a finding replays from its input alone.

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
  gridvane::testing::EditorExerciser exerciser;
  while (data.remaining_bytes() > 0 && !exerciser.Ended()) {
    if (const auto broken = exerciser.Step(choose)) {
      std::fprintf(stderr, "%s\n", broken->c_str());
      std::abort();
    }
  }
  return 0;
}
