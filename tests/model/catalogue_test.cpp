/*
 * Checks the table of setup fields and the table of tracks against a second copy written out by
 * hand, and checks rules that must hold whatever the values are. InitConst fills a Catalogue and
 * resets the selected field. The tests compare such a filled object, and for fields also the
 * shared kCatalogue, with the expected rows. Width, default text and group come from kFieldRows
 * instead. Further cases cover a Catalogue before InitConst and indices outside the tables.
 */
#include "model/catalogue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>

#include "common/number_text.h"
#include "common/text_case.h"
#include "model/field_table.h"
#include "model/track_table.h"

namespace gridvane {
namespace {

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
const std::string kTwo = "(2 decimal places not shown)";
const std::string kThree = "(3 decimal places not shown)";
const std::string kIndy = "Indycar setting";

// One expected row. The length repeats the label's size as a plain number, so a wrong count of
// blanks shows even if the label here has the same slip. The limit is the largest value the
// field's bytes can hold, and the width is the number of those bytes.
struct FieldCase {
  int field;
  std::string label;
  std::size_t length;
  double min, max;
  float step;
  double limit;
  int width;
  std::string defaultText;
  std::string group;
};

// GoogleTest finds this by argument lookup and uses it to name the row in its messages. Without it
// the struct would be printed as raw bytes.
void PrintTo(const FieldCase& c, std::ostream* os) { *os << "field " << c.field; }

// Written out again here, label blanks counted, so that a slip in the
// program's own table shows up as a difference.
const FieldCase kFields[] = {
    {0, "LF Tire", 7, 30, 60, 1, 2147483647, 4, "50", "Tires"},
    {1, "RF Tire", 7, 30, 60, 1, 2147483647, 4, "50", "Tires"},
    {2, "LR Tire", 7, 30, 60, 1, 2147483647, 4, "50", "Tires"},
    {3, "RR Tire", 7, 30, 60, 1, 2147483647, 4, "50", "Tires"},
    {4, "LF Camber" + Blanks(5) + kTwo, 42, -300, 300, 10, 2147483647, 4, "80", "Camber"},
    {5, "RF Camber" + Blanks(5) + kTwo, 42, -300, 300, 10, 2147483647, 4, "-270", "Camber"},
    {6, "LR Camber" + Blanks(18) + kIndy, 42, 0, 0, 10, 2147483647, 4, "0", "Camber"},
    {7, "RR Camber" + Blanks(18) + kIndy, 42, 0, 0, 10, 2147483647, 4, "0", "Camber"},
    {8, "LF Shock", 8, 0, 100, 1, 2147483647, 4, "90", "Shocks"},
    {9, "RF Shock", 8, 0, 100, 1, 2147483647, 4, "90", "Shocks"},
    {10, "LR Shock", 8, 0, 100, 1, 2147483647, 4, "90", "Shocks"},
    {11, "RR Shock", 8, 0, 100, 1, 2147483647, 4, "90", "Shocks"},
    {12, "Rear Weight", 11, 1600, 1900, 5, 2147483647, 4, "1750", "Weights"},
    {13, "Left Weight", 11, 1600, 1900, 5, 2147483647, 4, "1900", "Weights"},
    {14, "Cross Weight", 12, -300, 300, 5, 2147483647, 4, "10", "Weights"},
    {15, "1st Gear" + Blanks(5) + kTwo, 41, 250, 1190, 10, 2147483647, 4, "980", "Gears"},
    {16, "2nd Gear" + Blanks(5) + kTwo, 41, 250, 1190, 10, 2147483647, 4, "780", "Gears"},
    {17, "3rd Gear" + Blanks(5) + kTwo, 41, 250, 1190, 10, 2147483647, 4, "450", "Gears"},
    {18, "4th Gear" + Blanks(5) + kTwo, 41, 250, 1190, 10, 2147483647, 4, "370", "Gears"},
    {19, "5th Gear" + Blanks(18) + kIndy, 41, 250, 1190, 10, 2147483647, 4, "320", "Gears"},
    {20, "6th Gear" + Blanks(18) + kIndy, 41, 250, 1190, 10, 2147483647, 4, "280", "Gears"},
    {21, "Turbo Boast" + Blanks(15) + kIndy, 41, 1, 9, 1, 2147483647, 4, "5", "Turbo"},
    {22, "Unknown 1", 9, 0, 0, 1, 2147483647, 4, "0", "Unknown ???"},
    {23, "Front Spoiler " + kTwo, 42, 350, 500, 10, 2147483647, 4, "350", "Spoilers"},
    {24, "Rear Spoiler " + kTwo, 41, 4000, 7000, 100, 2147483647, 4, "4000", "Spoilers"},
    {25, "Steering Lock", 13, 5, 30, 1, 2147483647, 4, "9", "Steering Lock"},
    {26, "Fuel" + Blanks(9) + kTwo, 41, 0, 2200, 10, 2147483647, 4, "2200", "Fuel"},
    {27, "Unknown 2", 9, 0, 0, 1, 2147483647, 4, "0", "Unknown ???"},
    {28, "LF Compound" + Blanks(15) + kIndy, 41, 0, 2, 1, 65535, 2, "1", "Tire Compound"},
    {29, "RF Compound" + Blanks(15) + kIndy, 41, 0, 2, 1, 65535, 2, "1", "Tire Compound"},
    {30, "LR Compound" + Blanks(15) + kIndy, 41, 0, 2, 1, 65535, 2, "0", "Tire Compound"},
    {31, "RR Compound" + Blanks(15) + kIndy, 41, 0, 2, 1, 65535, 2, "0", "Tire Compound"},
    {32, "Stagger" + Blanks(6) + kThree, 41, -1500, 1500, 100, 2147483647, 4, "1000", "Stagger"},
};

// Each test gets a new Catalogue filled by InitConst, so none depends on what another left behind.
// The shared kCatalogue is checked beside it in the first test.
class FieldCatalogueTest : public ::testing::TestWithParam<FieldCase> {
 protected:
  void SetUp() override { InitConst(catalogue_, currentField_); }
  Catalogue catalogue_;
  std::int16_t currentField_ = 0;
};

TEST_P(FieldCatalogueTest, InitConstFillsTheRow) {
  const FieldCase& c = GetParam();
  EXPECT_EQ(kCatalogue.FieldLabel(c.field), c.label);
  EXPECT_EQ(catalogue_.FieldLabel(c.field), c.label);
  // For field 4 that is 9 characters of name, 5 blanks and 28 of the note, 42 in all. For field 6
  // it is 9, 18 and 15, again 42.
  EXPECT_EQ(catalogue_.FieldLabel(c.field).size(), c.length);
  EXPECT_EQ(catalogue_.FieldMin(c.field), c.min);
  EXPECT_EQ(catalogue_.FieldMax(c.field), c.max);
  // The step is a float, but every expected step is a small whole number, so exact comparison
  // holds.
  EXPECT_EQ(catalogue_.FieldStep(c.field), c.step);
  EXPECT_EQ(catalogue_.FieldLimit(c.field), c.limit);
}

TEST_P(FieldCatalogueTest, FixedPropertiesOfTheField) {
  const FieldCase& c = GetParam();
  const FieldRow& row = kFieldRows[static_cast<std::size_t>(c.field)];
  EXPECT_EQ(row.width, c.width);
  // Compared as two truths, so it fails both when a two-byte field is missed and when a four-byte
  // field is taken for one. Only fields 28 to 31 have width 2.
  EXPECT_EQ(IsTwoByteField(c.field), c.width == 2);
  EXPECT_EQ(row.defaultText, c.defaultText);
  EXPECT_EQ(row.group, c.group);
}

TEST_P(FieldCatalogueTest, Invariants) {
  const int i = GetParam().field;
  EXPECT_LE(catalogue_.FieldMin(i), catalogue_.FieldMax(i));
  // These four fields have the range 0 to 0. A minimum of 0 alone is not enough: field 8 runs from
  // 0 to 100.
  const bool fixedAtZero = i == 6 || i == 7 || i == 22 || i == 27;
  EXPECT_EQ(catalogue_.FieldMin(i) == 0 && catalogue_.FieldMax(i) == 0, fixedAtZero);
  EXPECT_TRUE(std::set<float>({1, 5, 10, 100}).count(catalogue_.FieldStep(i)));
  // Two-byte fields are unsigned, with a limit of 65535, so their minimum may not be negative. The
  // others are signed 32-bit numbers.
  const double lowest = IsTwoByteField(i) ? 0 : -2147483648.0;
  EXPECT_LE(lowest, catalogue_.FieldMin(i));
  EXPECT_LE(catalogue_.FieldMax(i), catalogue_.FieldLimit(i));
  const std::string_view label = catalogue_.FieldLabel(i);
  EXPECT_NE(label.front(), ' ');
  EXPECT_NE(label.back(), ' ');
  // The default text is a field text whose value lies inside the range.
  const std::string_view text = kFieldRows[static_cast<std::size_t>(i)].defaultText;
  const auto value = StrictNumberReading(text);
  ASSERT_TRUE(value.has_value());
  // Reading the text and writing it again must give the same text, so a default such as "0980" or
  // "+80" would fail even though its value is in range.
  EXPECT_EQ(NumberText(*value), text);
  EXPECT_LE(catalogue_.FieldMin(i), *value);
  EXPECT_LE(*value, catalogue_.FieldMax(i));
}

// Runs each TEST_P above once for every row of kFields, so a new field needs only a new row here
// to be covered by all of them.
INSTANTIATE_TEST_SUITE_P(AllFields, FieldCatalogueTest, ::testing::ValuesIn(kFields));

TEST(FieldCatalogue, TheIndycarSettings) {
  const Catalogue& catalogue = kCatalogue;
  std::set<int> indycar;
  for (int i = 0; i < kFieldCount; ++i) {
    if (catalogue.FieldLabel(i).ends_with("Indycar setting")) indycar.insert(i);
  }
  // The set is collected from the label endings and compared whole, so a missing note and a note
  // on the wrong field both fail.
  EXPECT_EQ(indycar, (std::set<int>{6, 7, 19, 20, 21, 28, 29, 30, 31}));
}

TEST(FieldCatalogue, OnlyFieldFiveDefaultsNegative) {
  for (int i = 0; i < kFieldCount; ++i) {
    // Tests the sign of every default, not just field 5, so a stray minus elsewhere is caught too.
    EXPECT_EQ(kFieldRows[static_cast<std::size_t>(i)].defaultText.starts_with('-'), i == 5) << i;
  }
}

// One expected track row: its index, its display name, its short key, and the spoiler and stagger
// values that belong to it.
struct TrackCase {
  int track;
  std::string name, key;
  double spoiler, stagger;
};

const TrackCase kTracks[] = {
    {1, "Atlanta", "atlanta", 350, 1000},        {2, "Bristol", "bristol", 400, 1500},
    {3, "Charlotte", "chrltte", 350, 1000},      {4, "Darlington", "darlingt", 350, 1000},
    {5, "Dover", "dover", 350, 1000},            {6, "Loudon", "nwenglnd", 350, 1000},
    {7, "Martinsville", "mrtnsvil", 400, 1500},  {8, "Michigan", "michigan", 350, 1000},
    {9, "N. Wilkes", "wilkes", 400, 1500},       {10, "Phoenix", "phoenix", 350, 1000},
    {11, "Pocono", "pocono", 350, 1000},         {12, "Richmond", "richmon", 400, 1500},
    {13, "Rockingham", "rocking", 350, 1000},    {14, "Sears Point", "searspt", 400, 1500},
    {15, "Talladega", "taladega", 350, 1000},    {16, "Watkins Glen", "watglen", 400, 1500},
};

TEST(TrackCatalogue, InitConstFillsIndicesOneToSixteen) {
  // Filled here from an empty object, so the zeros checked at index 0 show that InitConst leaves
  // that entry alone.
  Catalogue catalogue;
  std::int16_t currentField = 0;
  InitConst(catalogue, currentField);
  for (const TrackCase& c : kTracks) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(catalogue.TrackName(c.track), c.name);
    EXPECT_EQ(catalogue.TrackKey(c.track), c.key);
    EXPECT_EQ(catalogue.TrackSpoiler(c.track), c.spoiler);
    EXPECT_EQ(catalogue.TrackStagger(c.track), c.stagger);
  }
  // Index 0 stands for "no known track" and is never filled.
  EXPECT_EQ(catalogue.TrackName(0), "");
  EXPECT_EQ(catalogue.TrackKey(0), "");
  EXPECT_EQ(catalogue.TrackSpoiler(0), 0);
  EXPECT_EQ(catalogue.TrackStagger(0), 0);
}

TEST(TrackCatalogue, Invariants) {
  const Catalogue& catalogue = kCatalogue;
  std::set<std::string> upperNames;
  for (int k = 1; k <= kTrackCount; ++k) {
    upperNames.insert(AsciiUpper(catalogue.TrackName(k)));
    const std::string_view key = catalogue.TrackKey(k);
    // The shortest key is "dover" with 5 letters and the longest, such as "nwenglnd", have 8.
    EXPECT_GE(key.size(), 5u);
    EXPECT_LE(key.size(), 8u);
    for (char ch : key) EXPECT_TRUE(ch >= 'a' && ch <= 'z') << key;
    for (int other = 1; other <= kTrackCount; ++other) {
      if (other != k) {
        // No key may occur inside another track's key. This is stricter than being different, and
        // it matters to any search that looks for a key as part of a longer text.
        EXPECT_EQ(catalogue.TrackKey(other).find(key), std::string::npos) << key;
      }
    }
    // Spoiler and stagger go together: 400 with 1500 or 350 with 1000. A mixed pair such as 400
    // with 1000 satisfies neither condition.
    const bool pair400 = catalogue.TrackSpoiler(k) == 400 && catalogue.TrackStagger(k) == 1500;
    const bool pair350 = catalogue.TrackSpoiler(k) == 350 && catalogue.TrackStagger(k) == 1000;
    EXPECT_TRUE(pair400 || pair350) << k;
  }
  // A set drops duplicates, so 16 entries mean that no two names are equal when ASCII case is
  // ignored.
  EXPECT_EQ(upperNames.size(), 16u);
}

TEST(InitConst, SetsNoFieldSelected) {
  Catalogue catalogue;
  // Starts at a valid field index, so the -1 afterwards can only come from InitConst.
  std::int16_t currentField = 7;
  InitConst(catalogue, currentField);
  EXPECT_EQ(currentField, -1);
}

TEST(Catalogue, EveryEntryIsEmptyOrZeroBeforeInitConst) {
  const Catalogue catalogue;
  for (int i = 0; i < kFieldCount; ++i) {
    EXPECT_EQ(catalogue.FieldLabel(i), "");
    EXPECT_EQ(catalogue.FieldMin(i), 0);
    EXPECT_EQ(catalogue.FieldMax(i), 0);
    EXPECT_EQ(catalogue.FieldStep(i), 0);
    EXPECT_EQ(catalogue.FieldLimit(i), 0);
  }
  // Starts at 0 because the track table has an entry there too, 17 in all for 16 tracks.
  for (int k = 0; k <= kTrackCount; ++k) {
    EXPECT_EQ(catalogue.TrackName(k), "");
    EXPECT_EQ(catalogue.TrackKey(k), "");
    EXPECT_EQ(catalogue.TrackSpoiler(k), 0);
    EXPECT_EQ(catalogue.TrackStagger(k), 0);
  }
}

TEST(Catalogue, AnIndexOutsideATableThrows) {
  const Catalogue& catalogue = kCatalogue;
  // Fields run from 0 to 32, so -1 and 33 are the nearest indices outside. The far values show
  // that the check is a true range check.
  for (int i : {-1, 33, 1000, -32768}) {
    SCOPED_TRACE(i);
    EXPECT_THROW(catalogue.FieldLabel(i), std::out_of_range);
    EXPECT_THROW(catalogue.FieldMin(i), std::out_of_range);
    EXPECT_THROW(catalogue.FieldMax(i), std::out_of_range);
    EXPECT_THROW(catalogue.FieldStep(i), std::out_of_range);
    EXPECT_THROW(catalogue.FieldLimit(i), std::out_of_range);
  }
  // Index 0 is not listed: it is a valid, empty track entry and does not throw.
  for (int k : {-1, 17, 33}) {
    SCOPED_TRACE(k);
    EXPECT_THROW(catalogue.TrackName(k), std::out_of_range);
    EXPECT_THROW(catalogue.TrackKey(k), std::out_of_range);
    EXPECT_THROW(catalogue.TrackSpoiler(k), std::out_of_range);
    EXPECT_THROW(catalogue.TrackStagger(k), std::out_of_range);
  }
  // The last valid index of each table must still be accepted, which pins the upper bound from the
  // inside.
  EXPECT_NO_THROW(catalogue.FieldLabel(32));
  EXPECT_NO_THROW(catalogue.TrackName(16));
}

}  // namespace
}  // namespace gridvane
