#pragma once
// The fixed description of the 33 setup parameters, as constants: every
// fact about a field stands here once, as a column.

#include <array>
#include <optional>
#include <string_view>

#include "common/colour.h"
#include "common/translation.h"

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
// on decimal places tells people what `decimals` tells the program. The
// labels, groups and names are English here, as the command line, JSON and
// CSV use them; people read them through field_texts.h, translated.
// clang-format off
inline constexpr std::array<FieldRow, kFieldCount> kFieldRows = {{
  /*  0 */ {TrNoop("FieldLabels", "LF Tire"),                                       30,    60,   1, 4, "50",   TrNoop("FieldGroups", "Tires"),
           TrNoop("FieldNames", "LF Tire"),       0, kDefaultColour, FieldRule::kRange,            0},
  /*  1 */ {TrNoop("FieldLabels", "RF Tire"),                                       30,    60,   1, 4, "50",   TrNoop("FieldGroups", "Tires"),
           TrNoop("FieldNames", "RF Tire"),       0, kDefaultColour, FieldRule::kRange,            0},
  /*  2 */ {TrNoop("FieldLabels", "LR Tire"),                                       30,    60,   1, 4, "50",   TrNoop("FieldGroups", "Tires"),
           TrNoop("FieldNames", "LR Tire"),       0, kDefaultColour, FieldRule::kRange,            0},
  /*  3 */ {TrNoop("FieldLabels", "RR Tire"),                                       30,    60,   1, 4, "50",   TrNoop("FieldGroups", "Tires"),
           TrNoop("FieldNames", "RR Tire"),       0, kDefaultColour, FieldRule::kRange,            0},
  /*  4 */ {TrNoop("FieldLabels", "LF Camber     (2 decimal places not shown)"),  -300,   300,  10, 4, "80",   TrNoop("FieldGroups", "Camber"),
           TrNoop("FieldNames", "LF Camber"),     2, kDefaultColour, FieldRule::kEndsInZero,       0},
  /*  5 */ {TrNoop("FieldLabels", "RF Camber     (2 decimal places not shown)"),  -300,   300,  10, 4, "-270", TrNoop("FieldGroups", "Camber"),
           TrNoop("FieldNames", "RF Camber"),     2, kDefaultColour, FieldRule::kEndsInZero,       0},
  /*  6 */ {TrNoop("FieldLabels", "LR Camber                  Indycar setting"),     0,     0,  10, 4, "0",    TrNoop("FieldGroups", "Camber"),
           TrNoop("FieldNames", "LR Camber"),     0, kDarkGrey,      FieldRule::kIndycarFixed,     0},
  /*  7 */ {TrNoop("FieldLabels", "RR Camber                  Indycar setting"),     0,     0,  10, 4, "0",    TrNoop("FieldGroups", "Camber"),
           TrNoop("FieldNames", "RR Camber"),     0, kDarkGrey,      FieldRule::kIndycarFixed,     0},
  /*  8 */ {TrNoop("FieldLabels", "LF Shock"),                                       0,   100,   1, 4, "90",   TrNoop("FieldGroups", "Shocks"),
           TrNoop("FieldNames", "LF Shock"),      0, kDefaultColour, FieldRule::kRange,            0},
  /*  9 */ {TrNoop("FieldLabels", "RF Shock"),                                       0,   100,   1, 4, "90",   TrNoop("FieldGroups", "Shocks"),
           TrNoop("FieldNames", "RF Shock"),      0, kDefaultColour, FieldRule::kRange,            0},
  /* 10 */ {TrNoop("FieldLabels", "LR Shock"),                                       0,   100,   1, 4, "90",   TrNoop("FieldGroups", "Shocks"),
           TrNoop("FieldNames", "LR Shock"),      0, kDefaultColour, FieldRule::kRange,            0},
  /* 11 */ {TrNoop("FieldLabels", "RR Shock"),                                       0,   100,   1, 4, "90",   TrNoop("FieldGroups", "Shocks"),
           TrNoop("FieldNames", "RR Shock"),      0, kDefaultColour, FieldRule::kRange,            0},
  /* 12 */ {TrNoop("FieldLabels", "Rear Weight"),                                 1600,  1900,   5, 4, "1750", TrNoop("FieldGroups", "Weights"),
           TrNoop("FieldNames", "Rear Weight"),   0, kDefaultColour, FieldRule::kEndsInZeroOrFive, 0},
  /* 13 */ {TrNoop("FieldLabels", "Left Weight"),                                 1600,  1900,   5, 4, "1900", TrNoop("FieldGroups", "Weights"),
           TrNoop("FieldNames", "Left Weight"),   0, kDefaultColour, FieldRule::kEndsInZeroOrFive, 0},
  /* 14 */ {TrNoop("FieldLabels", "Cross Weight"),                                -300,   300,   5, 4, "10",   TrNoop("FieldGroups", "Weights"),
           TrNoop("FieldNames", "Cross Weight"),  0, kDefaultColour, FieldRule::kEndsInZeroOrFive, 0},
  /* 15 */ {TrNoop("FieldLabels", "1st Gear     (2 decimal places not shown)"),    250,  1190,  10, 4, "980",  TrNoop("FieldGroups", "Gears"),
           TrNoop("FieldNames", "1st Gear"),      2, kDefaultColour, FieldRule::kEndsInZero,       0},
  /* 16 */ {TrNoop("FieldLabels", "2nd Gear     (2 decimal places not shown)"),    250,  1190,  10, 4, "780",  TrNoop("FieldGroups", "Gears"),
           TrNoop("FieldNames", "2nd Gear"),      2, kDefaultColour, FieldRule::kEndsInZero,       0},
  /* 17 */ {TrNoop("FieldLabels", "3rd Gear     (2 decimal places not shown)"),    250,  1190,  10, 4, "450",  TrNoop("FieldGroups", "Gears"),
           TrNoop("FieldNames", "3rd Gear"),      2, kDefaultColour, FieldRule::kEndsInZero,       0},
  /* 18 */ {TrNoop("FieldLabels", "4th Gear     (2 decimal places not shown)"),    250,  1190,  10, 4, "370",  TrNoop("FieldGroups", "Gears"),
           TrNoop("FieldNames", "4th Gear"),      2, kDefaultColour, FieldRule::kEndsInZero,       0},
  /* 19 */ {TrNoop("FieldLabels", "5th Gear                  Indycar setting"),    250,  1190,  10, 4, "320",  TrNoop("FieldGroups", "Gears"),
           TrNoop("FieldNames", "5th Gear"),      0, kDarkGrey,      FieldRule::kIndycarGear,      0},
  /* 20 */ {TrNoop("FieldLabels", "6th Gear                  Indycar setting"),    250,  1190,  10, 4, "280",  TrNoop("FieldGroups", "Gears"),
           TrNoop("FieldNames", "6th Gear"),      0, kDarkGrey,      FieldRule::kIndycarGear,      0},
  /* 21 */ {TrNoop("FieldLabels", "Turbo Boast               Indycar setting"),      1,     9,   1, 4, "5",    TrNoop("FieldGroups", "Turbo"),
           TrNoop("FieldNames", "Turbo Boast"),   0, kDarkGrey,      FieldRule::kIndycarValue,     5},
  /* 22 */ {TrNoop("FieldLabels", "Unknown 1"),                                      0,     0,   1, 4, "0",    TrNoop("FieldGroups", "Unknown ???"),
           TrNoop("FieldNames", "Unknown 1"),     0, kDarkGrey,      FieldRule::kFixedValue,       0},
  /* 23 */ {TrNoop("FieldLabels", "Front Spoiler (2 decimal places not shown)"),   350,   500,  10, 4, "350",  TrNoop("FieldGroups", "Spoilers"),
           TrNoop("FieldNames", "Front Spoiler"), 2, kWhite,         FieldRule::kTrackSpoiler,     0},
  /* 24 */ {TrNoop("FieldLabels", "Rear Spoiler (2 decimal places not shown)"),   4000,  7000, 100, 4, "4000", TrNoop("FieldGroups", "Spoilers"),
           TrNoop("FieldNames", "Rear Spoiler"),  2, kDefaultColour, FieldRule::kEndsInDoubleZero, 0},
  /* 25 */ {TrNoop("FieldLabels", "Steering Lock"),                                  5,    30,   1, 4, "9",    TrNoop("FieldGroups", "Steering Lock"),
           TrNoop("FieldNames", "Steering Lock"), 0, kDefaultColour, FieldRule::kRange,            0},
  /* 26 */ {TrNoop("FieldLabels", "Fuel         (2 decimal places not shown)"),      0,  2200,  10, 4, "2200", TrNoop("FieldGroups", "Fuel"),
           TrNoop("FieldNames", "Fuel"),          2, kDarkGrey,      FieldRule::kRange,            0},
  /* 27 */ {TrNoop("FieldLabels", "Unknown 2"),                                      0,     0,   1, 4, "0",    TrNoop("FieldGroups", "Unknown ???"),
           TrNoop("FieldNames", "Unknown 2"),     0, kDarkGrey,      FieldRule::kFixedValue,       0},
  /* 28 */ {TrNoop("FieldLabels", "LF Compound               Indycar setting"),      0,     2,   1, 2, "1",    TrNoop("FieldGroups", "Tire Compound"),
           TrNoop("FieldNames", "LF Compound"),   0, kDarkGrey,      FieldRule::kIndycarValue,     1},
  /* 29 */ {TrNoop("FieldLabels", "RF Compound               Indycar setting"),      0,     2,   1, 2, "1",    TrNoop("FieldGroups", "Tire Compound"),
           TrNoop("FieldNames", "RF Compound"),   0, kDarkGrey,      FieldRule::kIndycarValue,     1},
  /* 30 */ {TrNoop("FieldLabels", "LR Compound               Indycar setting"),      0,     2,   1, 2, "0",    TrNoop("FieldGroups", "Tire Compound"),
           TrNoop("FieldNames", "LR Compound"),   0, kDarkGrey,      FieldRule::kIndycarValue,     0},
  /* 31 */ {TrNoop("FieldLabels", "RR Compound               Indycar setting"),      0,     2,   1, 2, "0",    TrNoop("FieldGroups", "Tire Compound"),
           TrNoop("FieldNames", "RR Compound"),   0, kDarkGrey,      FieldRule::kIndycarValue,     0},
  /* 32 */ {TrNoop("FieldLabels", "Stagger      (3 decimal places not shown)"),  -1500,  1500, 100, 4, "1000", TrNoop("FieldGroups", "Stagger"),
           TrNoop("FieldNames", "Stagger"),       3, kDarkGrey,      FieldRule::kTrackStagger,     0},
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
