#include "garage/row_order.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace gridvane {
namespace {

GarageRow Row(std::string file, int track, std::string nameField, std::string comment, int red,
              std::optional<std::string> error = std::nullopt) {
  GarageRow row;
  row.file = std::move(file);
  row.track = track;
  row.nameField = std::move(nameField);
  row.comment = std::move(comment);
  row.red = red;
  row.size = 144 + row.comment.size();
  row.values[5] = -static_cast<double>(red) * 10;
  row.error = std::move(error);
  return row;
}

// Tracks: 1 Atlanta, 2 Bristol, 7 Martinsville. Kept deliberately out of path order.
const std::vector<GarageRow> kRows = {
    Row("mrtnsvil/qual.stg", 7, "QUAL.STG", "Short run", 0),
    Row("atlanta/race.stg", 1, "RACE.STG", "Long run, \xC3\xA9lan", 2),
    Row("atlanta/qual.stg", 1, "Q1.STG", "", 0),
    Row("loose.stg", 0, "", "", 0, "Error in opening file!"),
    Row("bristol/caf\xE9.stg", 2, "CAF\xC3\x89.STG", "night", 1),
};

std::vector<std::string> Files(const std::vector<std::size_t>& shown) {
  std::vector<std::string> files;
  for (const std::size_t k : shown) files.push_back(kRows[k].file);
  return files;
}

TEST(RowOrder, SortsByEachColumnWithTiesByPath) {
  const struct {
    const char* key;
    bool descending;
    std::vector<std::string> files;
  } cases[] = {
      {"file",
       false,
       {"atlanta/qual.stg", "atlanta/race.stg", "bristol/caf\xE9.stg", "loose.stg", "mrtnsvil/qual.stg"}},
      {"file", true, {"mrtnsvil/qual.stg", "loose.stg", "bristol/caf\xE9.stg", "atlanta/race.stg", "atlanta/qual.stg"}},
      {"track",
       false,
       {"loose.stg", "atlanta/qual.stg", "atlanta/race.stg", "bristol/caf\xE9.stg", "mrtnsvil/qual.stg"}},
      {"track",
       true,
       {"mrtnsvil/qual.stg", "bristol/caf\xE9.stg", "atlanta/qual.stg", "atlanta/race.stg", "loose.stg"}},
      {"red", true, {"atlanta/race.stg", "bristol/caf\xE9.stg", "atlanta/qual.stg", "loose.stg", "mrtnsvil/qual.stg"}},
      {"name_field",
       false,
       {"loose.stg", "bristol/caf\xE9.stg", "atlanta/qual.stg", "mrtnsvil/qual.stg", "atlanta/race.stg"}},
      {"comment",
       false,
       {"atlanta/qual.stg", "loose.stg", "atlanta/race.stg", "mrtnsvil/qual.stg", "bristol/caf\xE9.stg"}},
      {"error",
       true,
       {"loose.stg", "atlanta/qual.stg", "atlanta/race.stg", "bristol/caf\xE9.stg", "mrtnsvil/qual.stg"}},
      {"5", false, {"atlanta/race.stg", "bristol/caf\xE9.stg", "atlanta/qual.stg", "loose.stg", "mrtnsvil/qual.stg"}},
      {"size",
       false,
       {"atlanta/qual.stg", "loose.stg", "bristol/caf\xE9.stg", "mrtnsvil/qual.stg", "atlanta/race.stg"}},
  };
  for (const auto& c : cases) {
    const auto column = SortColumnByKey(c.key);
    ASSERT_TRUE(column) << c.key;
    EXPECT_EQ(Files(ShownRows(kRows, {}, *column, c.descending)), c.files) << c.key << (c.descending ? " desc" : "");
  }
}

TEST(RowOrder, OnlyTheListsKeysAndFieldNumbersAreColumns) {
  for (const char* key :
       {"file", "track", "name_field", "comment", "size", "modified", "red", "dark_grey", "error", "0", "32"}) {
    EXPECT_TRUE(SortColumnByKey(key)) << key;
  }
  for (const char* key : {"", "File", "values", "33", "-1", "5x", " 5", "name"}) {
    EXPECT_FALSE(SortColumnByKey(key)) << key;
  }
}

TEST(RowOrder, FiltersByTrackAndByTextIgnoringCase) {
  const struct {
    const char* what;
    RowFilter filter;
    std::vector<std::string> files;
  } cases[] = {
      {"every row",
       {},
       {"atlanta/qual.stg", "atlanta/race.stg", "bristol/caf\xE9.stg", "loose.stg", "mrtnsvil/qual.stg"}},
      {"Atlanta", {1, ""}, {"atlanta/qual.stg", "atlanta/race.stg"}},
      {"no track", {0, ""}, {"loose.stg"}},
      {"a track with no rows", {16, ""}, {}},
      {"text in the path", {std::nullopt, "QUAL"}, {"atlanta/qual.stg", "mrtnsvil/qual.stg"}},
      {"text in the comment", {std::nullopt, "long RUN"}, {"atlanta/race.stg"}},
      {"an accented letter in another case", {std::nullopt, "\xC3\x89LAN"}, {"atlanta/race.stg"}},
      {"a Latin-1 file name found by its letter", {std::nullopt, "caf\xC3\xA9."}, {"bristol/caf\xE9.stg"}},
      {"text in the name field only", {std::nullopt, "q1."}, {"atlanta/qual.stg"}},
      {"track and text together", {1, "qual"}, {"atlanta/qual.stg"}},
      {"text found nowhere", {std::nullopt, "daytona"}, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Files(ShownRows(kRows, c.filter)), c.files) << c.what;
    for (std::size_t k = 0; k < kRows.size(); ++k) {
      const bool listed = std::find(c.files.begin(), c.files.end(), kRows[k].file) != c.files.end();
      EXPECT_EQ(RowShown(kRows[k], c.filter), listed) << c.what << ": " << kRows[k].file;
    }
  }
}

}  // namespace
}  // namespace gridvane
