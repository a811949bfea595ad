// Long random action sequences on the edit session, from fixed seeds so that
// a failure can be replayed. The fuzz target drives the same exerciser from
// a fuzzer's bytes.

#include <gtest/gtest.h>

#include <iostream>
#include <random>

#include "editor_exerciser.h"

namespace gridvane::testing {
namespace {

// The same seed gives the same choices only while the exerciser asks for the same ranges in the
// same order, and only with the same standard library: the standard fixes the output of mt19937
// but not how a distribution maps it to a range.
class SeededChooser final : public Chooser {
 public:
  explicit SeededChooser(unsigned seed) : random_(seed) {}
  // The range changes with each call, so the distribution is built anew while random_ carries the
  // state on. n must be above 0, since n - 1 would otherwise wrap to the largest unsigned value; n
  // = 1 always gives 0.
  unsigned Below(unsigned n) override { return std::uniform_int_distribution<unsigned>(0, n - 1)(random_); }

 private:
  std::mt19937 random_;
};

class EditorRandomTest : public ::testing::TestWithParam<Storage> {};

TEST_P(EditorRandomTest, NoActionSequenceBreaksTheEditorsRules) {
  constexpr unsigned kSeeds = 24;
  constexpr long kActionsPerSeed = 1500;
  ExerciseCounts total;
  for (unsigned seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // A new exerciser for each seed keeps seeds independent: the seed, the storage and the action
    // index are enough to find a failure again.
    EditorExerciser exerciser(GetParam());
    SeededChooser choose(seed);
    // An ended program takes no further step, so a seed may stop early; 24 * 1500 = 36000 actions
    // is the upper bound for one storage.
    for (long i = 0; i < kActionsPerSeed && !exerciser.Ended(); ++i) {
      const auto broken = exerciser.Step(choose);
      // The assertion leaves the test body at the first broken rule, so later seeds, the totals
      // and the printed figures are then skipped.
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
    total.undoneToOpened += c.undoneToOpened;
    total.comparisons += c.comparisons;
    total.reloads += c.reloads;
    total.revertsOfAll += c.revertsOfAll;
  }
  // The sequences reach what they are meant to reach.
  EXPECT_GT(total.savesRoundTripped, 0);
  // These are checked on the sums over the seeds, because a single seed may end before it reaches
  // every kind of action.
  EXPECT_GT(total.savesFailed, 0);
  EXPECT_GT(total.opensDone, 0);
  EXPECT_GT(total.opensFailed, 0);
  EXPECT_GT(total.faultsInjectedIntoSaves, 0);
  EXPECT_GT(total.faultsInjectedIntoOpens, 0);
  EXPECT_GT(total.undoneToOpened, 0);
  EXPECT_GT(total.comparisons, 0);
  EXPECT_GT(total.reloads, 0);
  EXPECT_GT(total.revertsOfAll, 0);
  std::cout << "[ figures  ] " << total.actions << " editor actions; " << total.savesRoundTripped
            << " saves opened back the same, " << total.savesFailed << " refused or failed saves left the file, "
            << total.opensDone << " opens, " << total.opensFailed
            << " failed opens changed nothing; faults injected: " << total.faultsInjectedIntoSaves << " into saves, "
            << total.faultsInjectedIntoOpens << " into opens; " << total.bytesLostByFailedSaves
            << " bytes lost by failed saves; " << total.undoneToOpened
            << " undos of everything back to the opened texts, " << total.comparisons << " comparisons, "
            << total.reloads << " reloads, " << total.revertsOfAll << " reverts of all\n";
}

INSTANTIATE_TEST_SUITE_P(Files, EditorRandomTest, ::testing::Values(Storage::Disk, Storage::Memory),
                         [](const ::testing::TestParamInfo<Storage>& info) {
                           return info.param == Storage::Disk ? "OnDisk" : "InMemory";
                         });

}  // namespace
}  // namespace gridvane::testing
