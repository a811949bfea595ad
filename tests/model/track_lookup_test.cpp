#include "model/track_lookup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace gridvane {
namespace {

class TrackLookupTest : public ::testing::Test {
 protected:
  const Catalogue& catalogue_ = kCatalogue;
};

struct NumberCase {
  std::string text;
  int track;
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class TrackNumberTest : public TrackLookupTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(TrackNumberTest, MatchesAWholeNameIgnoringCase) {
  EXPECT_EQ(TrackNumber(catalogue_, GetParam().text), GetParam().track);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TrackNumberTest,
    ::testing::Values(NumberCase{"Watkins Glen", 16}, NumberCase{"watkins glen", 16},
                      NumberCase{"WATKINS GLEN", 16}, NumberCase{"wAtKiNs gLeN", 16},
                      NumberCase{"Watkins Glen ", 0}, NumberCase{" Watkins Glen", 0}, NumberCase{"Watkins", 0},
                      NumberCase{"Watkins  Glen", 0}, NumberCase{"N.Wilkes", 0}, NumberCase{"n. wilkes", 9},
                      NumberCase{"N. WILKES", 9}, NumberCase{"", 0}, NumberCase{"Atlanta", 1},
                      NumberCase{"Loudon", 6}, NumberCase{"Sears Point", 14},
                      // A key is no name, and a name is not matched by a part of it.
                      NumberCase{"nwenglnd", 0}, NumberCase{"watglen", 0}, NumberCase{"Atlant", 0},
                      NumberCase{"Atlantaa", 0},
                      // Only a to z change case: a look-alike letter is another character.
                      NumberCase{"Atl\xC3\xA1nta", 0}, NumberCase{std::string("Atlanta\0", 8), 0}));

TEST_F(TrackLookupTest, EveryNameFindsItsOwnIndex) {
  for (int k = 1; k <= kTrackCount; ++k) EXPECT_EQ(TrackNumber(catalogue_, catalogue_.TrackName(k)), k);
}

TEST_F(TrackLookupTest, TheTextIsNotChanged) {
  const std::string text = "bristol";
  EXPECT_EQ(TrackNumber(catalogue_, text), 2);
  EXPECT_EQ(text, "bristol");
}

// An unfilled catalogue is the one where several entries are alike: its
// sixteen names and keys are all empty, and index 0 is never compared.
TEST(TrackNumber, ALaterMatchWins) {
  const Catalogue unfilled;
  EXPECT_EQ(TrackNumber(unfilled, ""), 16);
  EXPECT_EQ(TrackNumber(unfilled, "Atlanta"), 0);
}

TEST(TrackFromPath, TheFirstKeyInIndexOrderWins) {
  const Catalogue unfilled;
  EXPECT_EQ(TrackFromPath(unfilled, "c:\\races\\a.stg"), 1);
  EXPECT_EQ(TrackFromPath(unfilled, ""), 1);
}

struct ReferenceCase {
  std::string trackBoxText;
  double spoiler;
  double stagger;
};

void PrintTo(const ReferenceCase& c, std::ostream* os) { *os << '"' << c.trackBoxText << '"'; }

class ReferenceTest : public TrackLookupTest, public ::testing::WithParamInterface<ReferenceCase> {};

TEST_P(ReferenceTest, ReferencesOfTheNamedTrack) {
  EXPECT_EQ(SpoilerCheck(catalogue_, GetParam().trackBoxText), GetParam().spoiler);
  EXPECT_EQ(StaggerCheck(catalogue_, GetParam().trackBoxText), GetParam().stagger);
}

INSTANTIATE_TEST_SUITE_P(Table, ReferenceTest,
                         ::testing::Values(ReferenceCase{"Bristol", 400, 1500}, ReferenceCase{"Atlanta", 350, 1000},
                                           ReferenceCase{"BRISTOL", 400, 1500},
                                           ReferenceCase{"watkins glen", 400, 1500},
                                           ReferenceCase{"Talladega", 350, 1000},
                                           ReferenceCase{"N. Wilkes", 400, 1500},
                                           ReferenceCase{"Daytona", 0, 0}, ReferenceCase{"", 0, 0},
                                           ReferenceCase{"bristol ", 0, 0}, ReferenceCase{"wilkes", 0, 0}));

struct PathCase {
  std::string path;
  int track;
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << '"' << c.path << '"'; }

class TrackFromPathTest : public TrackLookupTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(TrackFromPathTest, FirstKeyInIndexOrder) {
  EXPECT_EQ(TrackFromPath(catalogue_, GetParam().path), GetParam().track);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TrackFromPathTest,
    ::testing::Values(
        PathCase{"c:\\races\\atlanta\\fast.stg", 1}, PathCase{"C:\\RACES\\RICHMOND\\SETUP1.STG", 12},
        PathCase{"C:\\RACES\\ROCKINGHAM\\SETUP1.STG", 13}, PathCase{"/home/me/AtLaNtA/a.stg", 1},
        // The first key in index order wins, wherever it stands in the path.
        PathCase{"c:\\bristol\\atlanta.stg", 1}, PathCase{"c:\\atlanta\\bristol.stg", 1},
        PathCase{"/watglen/darlingt/dover.st1", 4}, PathCase{"/taladega/pocono.stg", 11},
        // Folder names, the file name and the extension are searched alike.
        PathCase{"c:\\setups\\PHOENIX1.STG", 10}, PathCase{"c:\\setups\\race.dover", 5},
        PathCase{"d:\\x\\n. wilkes\\a.stg", 9}, PathCase{"searsptfast.stg", 14}, PathCase{"MICHIGAN", 8},
        PathCase{"c:\\nwenglnd\\a.stg", 6}, PathCase{"/mrtnsvil/a.stg", 7}, PathCase{"/CHRLTTE/a.stg", 3},
        // A full name that is not its key names nothing.
        PathCase{"c:\\races\\Charlotte\\a.stg", 0}, PathCase{"c:\\races\\loudon\\a.stg", 0},
        PathCase{"C:\\RACES\\TALLADEGA\\A.STG", 0}, PathCase{"c:\\Martinsville\\a.stg", 0},
        PathCase{"c:\\Sears Point\\a.stg", 0}, PathCase{"c:\\Watkins Glen\\a.stg", 0},
        // A key cut short or broken by another character is not found.
        PathCase{"c:\\atlant\\a.stg", 0}, PathCase{"c:\\atl anta\\a.stg", 0},
        PathCase{"c:\\atl\xC3\xA1nta\\a.stg", 0},
        PathCase{"", 0}, PathCase{"c:\\races\\a.stg", 0}));

}  // namespace
}  // namespace gridvane
