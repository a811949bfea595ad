// Long random action sequences on the editor core, from fixed seeds so that
// a failure can be replayed. The fuzz target drives the same exerciser from
// a fuzzer's bytes.

#include <gtest/gtest.h>

#include <iostream>
#include <random>

#include "editor_exerciser.h"

namespace gridvane::testing {
namespace {

class SeededChooser final : public Chooser {
 public:
  explicit SeededChooser(unsigned seed) : random_(seed) {}
  unsigned Below(unsigned n) override { return std::uniform_int_distribution<unsigned>(0, n - 1)(random_); }

 private:
  std::mt19937 random_;
};

TEST(EditorRandomTest, NoActionSequenceBreaksTheEditorsRules) {
  constexpr unsigned kSeeds = 24;
  constexpr long kActionsPerSeed = 1500;
  ExerciseCounts total;
  for (unsigned seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    EditorExerciser exerciser;
    SeededChooser choose(seed);
    for (long i = 0; i < kActionsPerSeed && !exerciser.Ended(); ++i) {
      const auto broken = exerciser.Step(choose);
      ASSERT_FALSE(broken.has_value()) << "action " << i << ": " << *broken;
    }
    const ExerciseCounts& c = exerciser.Counts();
    total.actions += c.actions;
    total.savesRoundTripped += c.savesRoundTripped;
    total.savesFailed += c.savesFailed;
    total.opensDone += c.opensDone;
    total.opensFailed += c.opensFailed;
    total.faultsInjectedIntoSaves += c.faultsInjectedIntoSaves;
    total.bytesLostByFailedSaves += c.bytesLostByFailedSaves;
    total.faultsInjectedIntoOpens += c.faultsInjectedIntoOpens;
  }
  // The sequences reach what they are meant to reach.
  EXPECT_GT(total.savesRoundTripped, 0);
  EXPECT_GT(total.savesFailed, 0);
  EXPECT_GT(total.opensDone, 0);
  EXPECT_GT(total.opensFailed, 0);
  EXPECT_GT(total.faultsInjectedIntoSaves, 0);
  EXPECT_GT(total.faultsInjectedIntoOpens, 0);
  std::cout << "[ figures  ] " << total.actions << " editor actions; " << total.savesRoundTripped
            << " saves opened back the same, " << total.savesFailed << " refused or failed saves left the file, "
            << total.opensDone << " opens, " << total.opensFailed << " failed opens changed nothing; faults injected: "
            << total.faultsInjectedIntoSaves << " into saves, " << total.faultsInjectedIntoOpens
            << " into opens; " << total.bytesLostByFailedSaves << " bytes lost by failed saves\n";
}

}  // namespace
}  // namespace gridvane::testing
