#pragma once
// A setup whose 33 values are all different, so that any parameter written
// at another parameter's offset shows, and its bytes written out by hand.

#include <array>
#include <string>

#include "model/field_table.h"

namespace gridvane::testing {

// Field i holds 0x10 + i, except the stagger (1000), the right front camber
// (-270) and the 2-byte compounds (0x100 + i).
inline std::array<std::string, kFieldCount> DistinctFieldTexts() {
  std::array<std::string, kFieldCount> texts;
  for (int i = 0; i < kFieldCount; ++i) texts[static_cast<std::size_t>(i)] = std::to_string(0x10 + i);
  for (int i = 28; i <= 31; ++i) texts[static_cast<std::size_t>(i)] = std::to_string(0x100 + i);
  texts[5] = "-270";
  texts[32] = "1000";
  return texts;
}

// The bytes a save of DistinctFieldTexts() with the comment "A" CR LF "B"
// to a file named ATLANTA.STG writes. Made by hand from the layout.
inline std::string DistinctFileBytes() {
  const unsigned char bytes[] = {
      0x02, 0x00, 0xEF, 0xCD,  //   0 header
      0x1F, 0x00, 0x00, 0x00,  //   4 field 15, 1st gear
      0x20, 0x00, 0x00, 0x00,  //   8 field 16, 2nd gear
      0x21, 0x00, 0x00, 0x00,  //  12 field 17, 3rd gear
      0x22, 0x00, 0x00, 0x00,  //  16 field 18, 4th gear
      0x23, 0x00, 0x00, 0x00,  //  20 field 19, 5th gear
      0x24, 0x00, 0x00, 0x00,  //  24 field 20, 6th gear
      0x1C, 0x01,              //  28 field 28, LF compound
      0x1D, 0x01,              //  30 field 29, RF compound
      0x1E, 0x01,              //  32 field 30, LR compound
      0x1F, 0x01,              //  34 field 31, RR compound
      0x11, 0x00, 0x00, 0x00,  //  36 field 1, RF tire
      0x13, 0x00, 0x00, 0x00,  //  40 field 3, RR tire
      0x12, 0x00, 0x00, 0x00,  //  44 field 2, LR tire
      0x10, 0x00, 0x00, 0x00,  //  48 field 0, LF tire
      0xF2, 0xFE, 0xFF, 0xFF,  //  52 field 5, RF camber -270
      0x17, 0x00, 0x00, 0x00,  //  56 field 7, RR camber
      0x16, 0x00, 0x00, 0x00,  //  60 field 6, LR camber
      0x14, 0x00, 0x00, 0x00,  //  64 field 4, LF camber
      0x19, 0x00, 0x00, 0x00,  //  68 field 9, RF shock
      0x1B, 0x00, 0x00, 0x00,  //  72 field 11, RR shock
      0x1A, 0x00, 0x00, 0x00,  //  76 field 10, LR shock
      0x18, 0x00, 0x00, 0x00,  //  80 field 8, LF shock
      0x26, 0x00, 0x00, 0x00,  //  84 field 22, unknown 1
      0x2B, 0x00, 0x00, 0x00,  //  88 field 27, unknown 2
      0x27, 0x00, 0x00, 0x00,  //  92 field 23, front spoiler
      0x28, 0x00, 0x00, 0x00,  //  96 field 24, rear spoiler
      0xE8, 0x03, 0x00, 0x00,  // 100 field 32, stagger 1000
      0x25, 0x00, 0x00, 0x00,  // 104 field 21, turbo
      0x29, 0x00, 0x00, 0x00,  // 108 field 25, steering lock
      0x2A, 0x00, 0x00, 0x00,  // 112 field 26, fuel
      0x1D, 0x00, 0x00, 0x00,  // 116 field 13, left weight
      0x1C, 0x00, 0x00, 0x00,  // 120 field 12, rear weight
      0x1E, 0x00, 0x00, 0x00,  // 124 field 14, cross weight
      'A', 'T', 'L', 'A', 'N', 'T', 'A', '.',  // 128 name field
      0x00, 0x00, 0x00, 0x00,  // 136 zero block
      0x03, 0x00, 0x00, 0x00,  // 140 comment length 3
      'A', 0x0D, 'B',          // 144 comment, line feeds dropped
  };
  return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

}  // namespace gridvane::testing
