// The versions of many setups counted at once: the store's one query and
// the tally a list of setups asks through, over real stores in temporary
// folders.

#include <gtest/gtest.h>

#include <vector>

#include "history/store_reader.h"
#include "store_fixture.h"

namespace gridvane {
namespace {

using history_fixture::Numbered;
using history_fixture::Quick;
using history_fixture::StoreFolder;

// Three versions of A, the first two labelled, the newest not; one of B,
// unlabelled; none of C.
struct Kept {
  explicit Kept(const StoreFolder& folder) {
    VersionStore store(folder.File(), Quick());
    const auto a1 = store.Record(a, Numbered(1), VersionSource::Opened)->id;
    const auto a2 = store.Record(a, Numbered(2), VersionSource::Saved)->id;
    EXPECT_TRUE(store.Record(a, Numbered(3), VersionSource::Garage));
    EXPECT_TRUE(store.Record(b, Numbered(1), VersionSource::Garage));
    // The older labelled last: the label of the newest version that has one is the latest all the same.
    EXPECT_TRUE(store.Label(a2, "P3 at Bristol"));
    EXPECT_TRUE(store.Label(a1, "first try"));
  }
  std::string a = "/garage/bristol/A.STG";
  std::string b = "/garage/B.STG";
  std::string c = "/garage/C.STG";
};

TEST(VersionTally, CountsEachPathAndGivesItsNewestLabelInTheOrderAsked) {
  StoreFolder folder;
  const Kept kept(folder);
  VersionStore store(folder.File(), Quick());
  const auto tally = store.Tally({kept.c, kept.a, kept.b, "/garage/bristol/./A.STG"});
  ASSERT_TRUE(tally) << tally.error().message;
  const std::vector<PathVersions> expected = {{0, ""}, {3, "P3 at Bristol"}, {1, ""}, {3, "P3 at Bristol"}};
  EXPECT_EQ(*tally, expected);
  EXPECT_TRUE(store.Tally({})->empty());
}

TEST(VersionTally, TheStoresTallyReadsWithoutWriting) {
  StoreFolder folder;
  const Kept kept(folder);
  StoreReader tally(folder.File());
  const auto counted = tally.Count({kept.a, kept.c});
  ASSERT_TRUE(counted.has_value());
  const std::vector<PathVersions> expected = {{3, "P3 at Bristol"}, {0, ""}};
  EXPECT_EQ(*counted, expected);
}

TEST(VersionTally, AStoreNotMadeYetCountsNothingAndMakesNoFile) {
  StoreFolder folder;
  StoreReader tally(folder.File("data/history.sqlite"));
  const auto counted = tally.Count({"/garage/A.STG", "/garage/B.STG"});
  ASSERT_TRUE(counted.has_value());
  EXPECT_EQ(*counted, std::vector<PathVersions>(2));
  EXPECT_FALSE(std::filesystem::exists(folder.Root() / "data"));
}

TEST(VersionTally, AStoreThatCannotBeReadOrNoDataFolderIsNoTally) {
  StoreFolder folder;
  folder.Write("history.sqlite", std::string(4096, 'x'));
  EXPECT_FALSE(StoreReader(folder.File()).Count({"/garage/A.STG"}).has_value());
  EXPECT_FALSE(StoreReader("").Count({"/garage/A.STG"}).has_value());
}

}  // namespace
}  // namespace gridvane
