/*
 * Lists the 33 setup parameters as constant rows, looked up by position, so a row's place is its
 * field index and moving a row would rename fields. A row gives the label, the lowest and highest
 * value, the step, the storage limit, the width in bytes, the starting text and the group. Numbers
 * are whole, as stored: row 4 runs from -300 to 300 in steps of 10, which with its two hidden
 * decimals means -3.00 to 3.00 in steps of 0.10. Limit and width go together: rows 28 to 31 are
 * the 2-byte ones and carry kLimit2.
 */
#include "model/field_table.h"

namespace gridvane {

namespace {
// Largest value of a signed 4-byte integer, 2^31 - 1. A double holds it exactly, so no rounding
// shifts the bound. It says what storage can take, not what is valid: the highest maximum in the
// rows is only 7000.
constexpr double kLimit4 = 2147483647.0;
// Largest value of an unsigned 2-byte integer, 2^16 - 1, for the four compound rows. Those allow 0
// to 2, so 300 lies outside their range and yet fits the storage; the two bounds answer different
// questions.
constexpr double kLimit2 = 65535.0;
}  // namespace

// clang-format off
const std::array<FieldRow, kFieldCount> kFieldRows = {{
  /*  0 */ {"LF Tire",                                       30,    60,   1, kLimit4, 4, "50",   "Tires"},
  /*  1 */ {"RF Tire",                                       30,    60,   1, kLimit4, 4, "50",   "Tires"},
  /*  2 */ {"LR Tire",                                       30,    60,   1, kLimit4, 4, "50",   "Tires"},
  /*  3 */ {"RR Tire",                                       30,    60,   1, kLimit4, 4, "50",   "Tires"},
  /*  4 */ {"LF Camber     (2 decimal places not shown)",  -300,   300,  10, kLimit4, 4, "80",   "Camber"},
  /*  5 */ {"RF Camber     (2 decimal places not shown)",  -300,   300,  10, kLimit4, 4, "-270", "Camber"},
  /*  6 */ {"LR Camber                  Indycar setting",     0,     0,  10, kLimit4, 4, "0",    "Camber"},
  /*  7 */ {"RR Camber                  Indycar setting",     0,     0,  10, kLimit4, 4, "0",    "Camber"},
  /*  8 */ {"LF Shock",                                       0,   100,   1, kLimit4, 4, "90",   "Shocks"},
  /*  9 */ {"RF Shock",                                       0,   100,   1, kLimit4, 4, "90",   "Shocks"},
  /* 10 */ {"LR Shock",                                       0,   100,   1, kLimit4, 4, "90",   "Shocks"},
  /* 11 */ {"RR Shock",                                       0,   100,   1, kLimit4, 4, "90",   "Shocks"},
  /* 12 */ {"Rear Weight",                                 1600,  1900,   5, kLimit4, 4, "1750", "Weights"},
  /* 13 */ {"Left Weight",                                 1600,  1900,   5, kLimit4, 4, "1900", "Weights"},
  /* 14 */ {"Cross Weight",                                -300,   300,   5, kLimit4, 4, "10",   "Weights"},
  /* 15 */ {"1st Gear     (2 decimal places not shown)",    250,  1190,  10, kLimit4, 4, "980",  "Gears"},
  /* 16 */ {"2nd Gear     (2 decimal places not shown)",    250,  1190,  10, kLimit4, 4, "780",  "Gears"},
  /* 17 */ {"3rd Gear     (2 decimal places not shown)",    250,  1190,  10, kLimit4, 4, "450",  "Gears"},
  /* 18 */ {"4th Gear     (2 decimal places not shown)",    250,  1190,  10, kLimit4, 4, "370",  "Gears"},
  /* 19 */ {"5th Gear                  Indycar setting",    250,  1190,  10, kLimit4, 4, "320",  "Gears"},
  /* 20 */ {"6th Gear                  Indycar setting",    250,  1190,  10, kLimit4, 4, "280",  "Gears"},
  /* 21 */ {"Turbo Boast               Indycar setting",      1,     9,   1, kLimit4, 4, "5",    "Turbo"},
  /* 22 */ {"Unknown 1",                                      0,     0,   1, kLimit4, 4, "0",    "Unknown ???"},
  /* 23 */ {"Front Spoiler (2 decimal places not shown)",   350,   500,  10, kLimit4, 4, "350",  "Spoilers"},
  /* 24 */ {"Rear Spoiler (2 decimal places not shown)",   4000,  7000, 100, kLimit4, 4, "4000", "Spoilers"},
  /* 25 */ {"Steering Lock",                                  5,    30,   1, kLimit4, 4, "9",    "Steering Lock"},
  /* 26 */ {"Fuel         (2 decimal places not shown)",      0,  2200,  10, kLimit4, 4, "2200", "Fuel"},
  /* 27 */ {"Unknown 2",                                      0,     0,   1, kLimit4, 4, "0",    "Unknown ???"},
  /* 28 */ {"LF Compound               Indycar setting",      0,     2,   1, kLimit2, 2, "1",    "Tire Compound"},
  /* 29 */ {"RF Compound               Indycar setting",      0,     2,   1, kLimit2, 2, "1",    "Tire Compound"},
  /* 30 */ {"LR Compound               Indycar setting",      0,     2,   1, kLimit2, 2, "0",    "Tire Compound"},
  /* 31 */ {"RR Compound               Indycar setting",      0,     2,   1, kLimit2, 2, "0",    "Tire Compound"},
  /* 32 */ {"Stagger      (3 decimal places not shown)",  -1500,  1500, 100, kLimit4, 4, "1000", "Stagger"},
}};
// clang-format on

}  // namespace gridvane
