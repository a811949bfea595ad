#pragma once
// The fixed description of the 33 setup parameters, as constants: every
// fact about a field stands here once, as a column.

#include <array>
#include <optional>
#include <string_view>

#include "common/colour.h"

namespace gridvane {

inline constexpr int kFieldCount = 33;

// The rule that colours a field's box once its value has been read. Each
// names what a valid value of the field looks like; `FieldRow::expected` is
// the value the two fixed-value rules want.
enum class FieldRule {
  kRange,             // white inside the range, red outside
  kEndsInZero,        // as kRange, and red unless the text ends in 0
  kEndsInZeroOrFive,  // as kRange, and red unless the text ends in 0 or 5
  kEndsInDoubleZero,  // as kRange, and red unless the text ends in 00
  kIndycarFixed,      // light grey inside the range (one value), dark grey outside
  kIndycarGear,       // dark grey unless it ends in 0; then light grey inside the range, red outside
  kIndycarValue,      // red outside the range; inside, light grey when it is `expected`, else dark grey
  kFixedValue,        // light grey when it is `expected`, dark grey otherwise; the range plays no part
  kTrackSpoiler,      // white when it is the track's front spoiler, red otherwise
  kTrackStagger,      // light grey when it is the track's stagger, dark grey otherwise
};

// The front spoiler and the stagger are judged against the track box's
// track, not against their range.
constexpr bool IsTrackChecked(FieldRule rule) {
  return rule == FieldRule::kTrackSpoiler || rule == FieldRule::kTrackStagger;
}

struct FieldRow {
  std::string_view label;        // shown in the part label while the field is selected
  double min;                    // lowest valid value, inclusive
  double max;                    // highest valid value, inclusive
  float step;                    // what "+" adds and "-" subtracts
  int width;                     // bytes in the setup file: 4 (signed) or 2 (unsigned)
  std::string_view defaultText;  // the field box's text when the window opens
  std::string_view group;        // the caption of the window's area holding the box
  std::string_view name;         // the parameter's short name, for the command line
  int decimals;                  // 2 or 3 when stored in hundredths or thousandths, else 0
  Colour designedColour;         // the box's back colour when the window opens
  FieldRule rule;                // what colours the box
  double expected;               // the value kIndycarValue and kFixedValue want; 0 for the others
};

// The largest values a field's storage holds: 4 bytes signed, 2 unsigned.
inline constexpr double kFourByteLimit = 2147483647.0;
inline constexpr double kTwoByteLimit = 65535.0;

// The largest value storage of `width` bytes holds.
constexpr double StorageLimit(int width) { return width == 2 ? kTwoByteLimit : kFourByteLimit; }

// Indexed by field index. The runs of blanks inside the labels are part of
// them: they line the labels up in the part label's font; the label's note
// on decimal places tells people what `decimals` tells the program.
// clang-format off
inline constexpr std::array<FieldRow, kFieldCount> kFieldRows = {{
  /*  0 */ {"LF Tire",                                       30,    60,   1, 4, "50",   "Tires",
           "LF Tire",       0, kDefaultColour, FieldRule::kRange,            0},
  /*  1 */ {"RF Tire",                                       30,    60,   1, 4, "50",   "Tires",
           "RF Tire",       0, kDefaultColour, FieldRule::kRange,            0},
  /*  2 */ {"LR Tire",                                       30,    60,   1, 4, "50",   "Tires",
           "LR Tire",       0, kDefaultColour, FieldRule::kRange,            0},
  /*  3 */ {"RR Tire",                                       30,    60,   1, 4, "50",   "Tires",
           "RR Tire",       0, kDefaultColour, FieldRule::kRange,            0},
  /*  4 */ {"LF Camber     (2 decimal places not shown)",  -300,   300,  10, 4, "80",   "Camber",
           "LF Camber",     2, kDefaultColour, FieldRule::kEndsInZero,       0},
  /*  5 */ {"RF Camber     (2 decimal places not shown)",  -300,   300,  10, 4, "-270", "Camber",
           "RF Camber",     2, kDefaultColour, FieldRule::kEndsInZero,       0},
  /*  6 */ {"LR Camber                  Indycar setting",     0,     0,  10, 4, "0",    "Camber",
           "LR Camber",     0, kDarkGrey,      FieldRule::kIndycarFixed,     0},
  /*  7 */ {"RR Camber                  Indycar setting",     0,     0,  10, 4, "0",    "Camber",
           "RR Camber",     0, kDarkGrey,      FieldRule::kIndycarFixed,     0},
  /*  8 */ {"LF Shock",                                       0,   100,   1, 4, "90",   "Shocks",
           "LF Shock",      0, kDefaultColour, FieldRule::kRange,            0},
  /*  9 */ {"RF Shock",                                       0,   100,   1, 4, "90",   "Shocks",
           "RF Shock",      0, kDefaultColour, FieldRule::kRange,            0},
  /* 10 */ {"LR Shock",                                       0,   100,   1, 4, "90",   "Shocks",
           "LR Shock",      0, kDefaultColour, FieldRule::kRange,            0},
  /* 11 */ {"RR Shock",                                       0,   100,   1, 4, "90",   "Shocks",
           "RR Shock",      0, kDefaultColour, FieldRule::kRange,            0},
  /* 12 */ {"Rear Weight",                                 1600,  1900,   5, 4, "1750", "Weights",
           "Rear Weight",   0, kDefaultColour, FieldRule::kEndsInZeroOrFive, 0},
  /* 13 */ {"Left Weight",                                 1600,  1900,   5, 4, "1900", "Weights",
           "Left Weight",   0, kDefaultColour, FieldRule::kEndsInZeroOrFive, 0},
  /* 14 */ {"Cross Weight",                                -300,   300,   5, 4, "10",   "Weights",
           "Cross Weight",  0, kDefaultColour, FieldRule::kEndsInZeroOrFive, 0},
  /* 15 */ {"1st Gear     (2 decimal places not shown)",    250,  1190,  10, 4, "980",  "Gears",
           "1st Gear",      2, kDefaultColour, FieldRule::kEndsInZero,       0},
  /* 16 */ {"2nd Gear     (2 decimal places not shown)",    250,  1190,  10, 4, "780",  "Gears",
           "2nd Gear",      2, kDefaultColour, FieldRule::kEndsInZero,       0},
  /* 17 */ {"3rd Gear     (2 decimal places not shown)",    250,  1190,  10, 4, "450",  "Gears",
           "3rd Gear",      2, kDefaultColour, FieldRule::kEndsInZero,       0},
  /* 18 */ {"4th Gear     (2 decimal places not shown)",    250,  1190,  10, 4, "370",  "Gears",
           "4th Gear",      2, kDefaultColour, FieldRule::kEndsInZero,       0},
  /* 19 */ {"5th Gear                  Indycar setting",    250,  1190,  10, 4, "320",  "Gears",
           "5th Gear",      0, kDarkGrey,      FieldRule::kIndycarGear,      0},
  /* 20 */ {"6th Gear                  Indycar setting",    250,  1190,  10, 4, "280",  "Gears",
           "6th Gear",      0, kDarkGrey,      FieldRule::kIndycarGear,      0},
  /* 21 */ {"Turbo Boast               Indycar setting",      1,     9,   1, 4, "5",    "Turbo",
           "Turbo Boast",   0, kDarkGrey,      FieldRule::kIndycarValue,     5},
  /* 22 */ {"Unknown 1",                                      0,     0,   1, 4, "0",    "Unknown ???",
           "Unknown 1",     0, kDarkGrey,      FieldRule::kFixedValue,       0},
  /* 23 */ {"Front Spoiler (2 decimal places not shown)",   350,   500,  10, 4, "350",  "Spoilers",
           "Front Spoiler", 2, kWhite,         FieldRule::kTrackSpoiler,     0},
  /* 24 */ {"Rear Spoiler (2 decimal places not shown)",   4000,  7000, 100, 4, "4000", "Spoilers",
           "Rear Spoiler",  2, kDefaultColour, FieldRule::kEndsInDoubleZero, 0},
  /* 25 */ {"Steering Lock",                                  5,    30,   1, 4, "9",    "Steering Lock",
           "Steering Lock", 0, kDefaultColour, FieldRule::kRange,            0},
  /* 26 */ {"Fuel         (2 decimal places not shown)",      0,  2200,  10, 4, "2200", "Fuel",
           "Fuel",          2, kDarkGrey,      FieldRule::kRange,            0},
  /* 27 */ {"Unknown 2",                                      0,     0,   1, 4, "0",    "Unknown ???",
           "Unknown 2",     0, kDarkGrey,      FieldRule::kFixedValue,       0},
  /* 28 */ {"LF Compound               Indycar setting",      0,     2,   1, 2, "1",    "Tire Compound",
           "LF Compound",   0, kDarkGrey,      FieldRule::kIndycarValue,     1},
  /* 29 */ {"RF Compound               Indycar setting",      0,     2,   1, 2, "1",    "Tire Compound",
           "RF Compound",   0, kDarkGrey,      FieldRule::kIndycarValue,     1},
  /* 30 */ {"LR Compound               Indycar setting",      0,     2,   1, 2, "0",    "Tire Compound",
           "LR Compound",   0, kDarkGrey,      FieldRule::kIndycarValue,     0},
  /* 31 */ {"RR Compound               Indycar setting",      0,     2,   1, 2, "0",    "Tire Compound",
           "RR Compound",   0, kDarkGrey,      FieldRule::kIndycarValue,     0},
  /* 32 */ {"Stagger      (3 decimal places not shown)",  -1500,  1500, 100, 4, "1000", "Stagger",
           "Stagger",       3, kDarkGrey,      FieldRule::kTrackStagger,     0},
}};
// clang-format on

// True for the 2-byte fields (the tire compounds); false for any index
// outside the table, such as -1 for no field selected.
constexpr bool IsTwoByteField(int field) {
  return field >= 0 && field < kFieldCount && kFieldRows[static_cast<std::size_t>(field)].width == 2;
}

// The field whose short name (FieldRow::name) is `name`, exactly; nothing
// for a name no field has.
constexpr std::optional<int> FieldNamed(std::string_view name) {
  for (int field = 0; field < kFieldCount; ++field) {
    if (kFieldRows[static_cast<std::size_t>(field)].name == name) return field;
  }
  return std::nullopt;
}

}  // namespace gridvane
