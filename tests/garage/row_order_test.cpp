#include "garage/row_order.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace gridvane {
namespace {

// `comment` is the whole comment as shown; the row's comment its first line.
GarageRow Row(std::string file, int track, std::string nameField, std::string comment, int red,
              std::optional<std::string> error = std::nullopt) {
  GarageRow row;
  row.file = std::move(file);
  row.track = track;
  row.nameField = std::move(nameField);
  row.wholeComment = std::move(comment);
  row.comment = row.wholeComment.substr(0, row.wholeComment.find('\n'));
  row.red = red;
  row.size = 144 + row.comment.size();
  row.values[5] = -static_cast<double>(red) * 10;
  if (error) row.reason = {UnreadableKind::TooShort, "too short: 144 bytes of the 150 its comment length asks for"};
  row.error = std::move(error);
  return row;
}

// Tracks: 1 Atlanta, 2 Bristol, 7 Martinsville. Kept deliberately out of path order.
const std::vector<GarageRow> kRows = {
    Row("mrtnsvil/qual.stg", 7, "QUAL.STG", "Short run\nsoft springs", 0),
    Row("atlanta/race.stg", 1, "RACE.STG", "Long run, \xC3\xA9lan", 2),
    Row("atlanta/qual.stg", 1, "Q1.STG", "", 0),
    Row("loose.stg", 0, "", "", 0, "Error in opening file!"),
    Row("bristol/caf\xE9.stg", 2, "CAF\xC3\x89.STG", "night", 1),
};

std::vector<std::string> Files(const std::vector<std::size_t>& shown, const std::vector<GarageRow>& rows = kRows) {
  std::vector<std::string> files;
  for (const std::size_t k : shown) files.push_back(rows[k].file);
  return files;
}

// loose.stg could not be read: in the columns read from inside the file it
// comes last, whichever the direction.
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
      {"red", true, {"atlanta/race.stg", "bristol/caf\xE9.stg", "atlanta/qual.stg", "mrtnsvil/qual.stg", "loose.stg"}},
      {"red", false, {"atlanta/qual.stg", "mrtnsvil/qual.stg", "bristol/caf\xE9.stg", "atlanta/race.stg", "loose.stg"}},
      {"dark_grey",
       true,
       {"atlanta/qual.stg", "atlanta/race.stg", "bristol/caf\xE9.stg", "mrtnsvil/qual.stg", "loose.stg"}},
      {"name_field",
       false,
       {"bristol/caf\xE9.stg", "atlanta/qual.stg", "mrtnsvil/qual.stg", "atlanta/race.stg", "loose.stg"}},
      {"name_field",
       true,
       {"atlanta/race.stg", "mrtnsvil/qual.stg", "atlanta/qual.stg", "bristol/caf\xE9.stg", "loose.stg"}},
      {"comment",
       false,
       {"atlanta/qual.stg", "atlanta/race.stg", "mrtnsvil/qual.stg", "bristol/caf\xE9.stg", "loose.stg"}},
      {"error",
       false,
       {"atlanta/qual.stg", "atlanta/race.stg", "bristol/caf\xE9.stg", "mrtnsvil/qual.stg", "loose.stg"}},
      {"error",
       true,
       {"loose.stg", "atlanta/qual.stg", "atlanta/race.stg", "bristol/caf\xE9.stg", "mrtnsvil/qual.stg"}},
      {"5", false, {"atlanta/race.stg", "bristol/caf\xE9.stg", "atlanta/qual.stg", "mrtnsvil/qual.stg", "loose.stg"}},
      {"5", true, {"atlanta/qual.stg", "mrtnsvil/qual.stg", "bristol/caf\xE9.stg", "atlanta/race.stg", "loose.stg"}},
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

// Paths sort as people read them: case ignored (accented Latin-1 letters
// too, in UTF-8 or Latin-1 names), then byte by byte; ties in any column by
// path, in that order whichever the direction.
TEST(RowOrder, PathsSortIgnoringCase) {
  // Out of order; "\xC9LAN2" is a Latin-1 name, "\xC3\xA9lan" a UTF-8 one.
  std::vector<GarageRow> rows;
  for (const char* file : {"zeta.stg", "Bristol/b.stg", "\xC9LAN2.stg", "atlanta/B.stg", "\xC3\xA9lan.stg",
                           "ATLANTA/b.stg", "atlanta/a.stg"}) {
    rows.push_back(Row(file, 0, "", "", 0));
  }
  const std::vector<std::string> byPath = {
      "atlanta/a.stg", "ATLANTA/b.stg", "atlanta/B.stg", "Bristol/b.stg", "zeta.stg", "\xC3\xA9lan.stg", "\xC9LAN2.stg",
  };
  const std::vector<std::string> reversed(byPath.rbegin(), byPath.rend());
  const struct {
    const char* key;
    bool descending;
    const std::vector<std::string>& files;
  } cases[] = {
      {"file", false, byPath},
      {"file", true, reversed},
      {"track", false, byPath},  // every row without a track: a tie
      {"track", true, byPath},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Files(ShownRows(rows, {}, *SortColumnByKey(c.key), c.descending), rows), c.files)
        << c.key << (c.descending ? " desc" : "");
  }
}

// Two paths compare by their characters wherever their bytes part: after a
// shared beginning, inside a character of two bytes, or between a Latin-1
// byte and the same letter in UTF-8.
TEST(RowOrder, PathsCompareByCharactersWhereverTheirBytesPart) {
  const struct {
    const char* first;
    const char* second;
  } cases[] = {
      {"atlanta/s10.stg", "ATLANTA/S9.stg"},                   // '1' before '9', the case aside
      {"\xC3\xA9t\xC3\xA9/a.stg", "\xC3\x89T\xC3\x89/B.stg"},  // "été" is "ÉTÉ": then a before B
      {"\xC3\xA8.stg", "\xC3\xA9.stg"},                        // è before é: they part inside the character
      {"x\xC3\xA9.stg", "x\xC9.stg"},                          // é in UTF-8 and in Latin-1: alike, then by bytes
      {"b.stg", "b.stg2"},                                     // the one that ends first
  };
  const SortColumn byFile = *SortColumnByKey("file");
  for (const auto& c : cases) {
    for (const bool swapped : {false, true}) {
      std::vector<GarageRow> rows = {Row(c.first, 0, "", "", 0), Row(c.second, 0, "", "", 0)};
      if (swapped) std::swap(rows[0], rows[1]);
      EXPECT_EQ(Files(ShownRows(rows, {}, byFile, false), rows), (std::vector<std::string>{c.first, c.second}))
          << c.first << " / " << c.second << (swapped ? ", swapped" : "");
    }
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
      {"text in a later line of the comment", {std::nullopt, "SOFT spr"}, {"mrtnsvil/qual.stg"}},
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
