// Judging a setup as the window shows it after an open. Judge takes a
// direct way for setups the validation leaves as they are; the window's own
// validation (JudgeInWindow) is the reference it must match, box for box,
// over many setups and every track text, judged one after another by one
// judge as the garage judges them.

#include "editor/setup_judgement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "model/catalogue.h"
#include "model/field_table.h"

namespace gridvane {
namespace {

// Values a box's rule cares about: its range's ends and either side of
// them, its storage's ends and past them, the value its rule wants and
// every track's spoiler and stagger references.
std::vector<double> TellingValues(int field) {
  const Catalogue& c = kCatalogue;
  const double limit = c.FieldLimit(field);
  const double low = IsTwoByteField(field) ? 0 : -limit - 1;
  std::vector<double> values = {c.FieldMin(field), c.FieldMax(field),     c.FieldMin(field) - 1,
                                c.FieldMax(field) + 1, 0, -1, limit, low, 10, 5, 100,
                                kFieldRows[static_cast<std::size_t>(field)].expected};
  for (int k = 1; k <= kTrackCount; ++k) {
    values.push_back(c.TrackSpoiler(k));
    values.push_back(c.TrackStagger(k));
  }
  return values;
}

class SetupMaker {
 public:
  // Most setups hold what a file can hold; one in ten has a box whose text
  // the validation changes: past its storage, a fraction, a huge number.
  SetupContent Next() {
    SetupContent setup;
    for (int i = 0; i < kFieldCount; ++i) setup.values[static_cast<std::size_t>(i)] = StoredValue(i);
    if (Pick(10) == 0) setup.values[static_cast<std::size_t>(Pick(kFieldCount))] = OddValue(Pick(kFieldCount));
    return setup;
  }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  double Between(double low, double high) {
    return std::floor(std::uniform_real_distribution<double>(low, high + 1)(random_));
  }

  double StoredValue(int field) {
    const double limit = kCatalogue.FieldLimit(field);
    const double low = IsTwoByteField(field) ? 0 : -limit - 1;
    switch (Pick(3)) {
      case 0: return Between(kCatalogue.FieldMin(field), kCatalogue.FieldMax(field));
      case 1: return std::fmin(Between(low, limit), limit);
      default: {
        const std::vector<double> telling = TellingValues(field);
        const double v = telling[static_cast<std::size_t>(Pick(static_cast<int>(telling.size())))];
        return v < low || v > limit ? 0 : v;
      }
    }
  }

  double OddValue(int field) {
    const double limit = kCatalogue.FieldLimit(field);
    switch (Pick(5)) {
      case 0: return limit + 1;
      case 1: return -limit - 2;
      case 2: return -1;
      case 3: return Between(0, 1000) + 0.5;
      default: return 1e15;
    }
  }

  std::mt19937 random_{20261214};
};

TEST(SetupJudge, JudgesEverySetupAsTheWindowsWholeValidationDoes) {
  std::vector<std::string> tracks = {"", "Nowhere"};
  for (int k = 1; k <= kTrackCount; ++k) tracks.emplace_back(kCatalogue.TrackName(k));

  SetupJudge judge;
  SetupJudge window;
  SetupMaker maker;
  int changedByValidation = 0;
  std::set<Colour> coloursSeen;
  for (int n = 0; n < 4000; ++n) {
    const SetupContent setup = maker.Next();
    const std::string& track = tracks[static_cast<std::size_t>(n) % tracks.size()];
    const SetupJudgement direct = judge.Judge(setup, track);
    const SetupJudgement reference = window.JudgeInWindow(setup, track);
    bool changed = false;
    for (int i = 0; i < kFieldCount; ++i) {
      const auto at = static_cast<std::size_t>(i);
      ASSERT_EQ(direct.texts[at], reference.texts[at]) << "setup " << n << ", box " << i << ", track " << track;
      ASSERT_EQ(direct.colours[at], reference.colours[at]) << "setup " << n << ", box " << i << ", track " << track;
      changed = changed || reference.texts[at] != NumberText(setup.values[at]);
      coloursSeen.insert(reference.colours[at]);
    }
    changedByValidation += changed ? 1 : 0;
  }
  // Both ways were taken, and every colour a box can have was given.
  EXPECT_GT(changedByValidation, 100);
  EXPECT_LT(changedByValidation, 1000);
  EXPECT_EQ(coloursSeen, (std::set<Colour>{kWhite, kRed, kLightGrey, kDarkGrey}));
}

TEST(SetupJudge, GivesTheSameJudgementWhateverWasJudgedBefore) {
  SetupMaker maker;
  const SetupContent first = maker.Next();
  SetupJudge fresh;
  const SetupJudgement alone = fresh.Judge(first, kCatalogue.TrackName(1));

  SetupJudge used;
  for (int n = 0; n < 50; ++n) used.Judge(maker.Next(), n % 2 ? "" : kCatalogue.TrackName(1));
  SetupContent odd;
  odd.values.fill(1e15);
  used.Judge(odd, kCatalogue.TrackName(1));
  const SetupJudgement after = used.Judge(first, kCatalogue.TrackName(1));
  EXPECT_EQ(after.texts, alone.texts);
  EXPECT_EQ(after.colours, alone.colours);
}

}  // namespace
}  // namespace gridvane
