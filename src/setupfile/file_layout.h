#pragma once
// The setup file's byte layout: one table drives both reading and writing.

#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "model/field_table.h"

namespace gridvane {

inline constexpr int kHeaderOffset = 0;
inline constexpr char kHeader[4] = {'\x02', '\x00', '\xEF', '\xCD'};
inline constexpr int kFirstFieldOffset = 4;
inline constexpr int kNameOffset = 128;
inline constexpr int kNameLength = 8;
inline constexpr int kZeroBlockOffset = 136;
inline constexpr int kCommentLengthOffset = 140;
inline constexpr int kCommentOffset = 144;
inline constexpr int kFixedPartSize = 144;
inline constexpr int kMaxCommentLength = 32767;

// Where one parameter is stored; its width is the field table's.
struct FieldSlot {
  int offset;  // byte offset in the file
  int field;   // field index of the parameter stored there
};

// The 33 parameters in file order: the gears, the compounds, then tires,
// camber and shocks each in the corner order RF, RR, LR, LF, the unknowns,
// the spoilers, stagger, turbo, steering lock, fuel and the weights.
inline constexpr std::array<FieldSlot, kFieldCount> kFileLayout = {{
    {4, 15},   {8, 16},   {12, 17},  {16, 18},  {20, 19},  {24, 20},  {28, 28},  {30, 29},  {32, 30},
    {34, 31},  {36, 1},   {40, 3},   {44, 2},   {48, 0},   {52, 5},   {56, 7},   {60, 6},   {64, 4},
    {68, 9},   {72, 11},  {76, 10},  {80, 8},   {84, 22},  {88, 27},  {92, 23},  {96, 24},  {100, 32},
    {104, 21}, {108, 25}, {112, 26}, {116, 13}, {120, 12}, {124, 14},
}};

// The bytes (4 or 2) of the parameter stored in a slot.
constexpr int SlotWidth(const FieldSlot& slot) { return kFieldRows[static_cast<std::size_t>(slot.field)].width; }

// True when the slots hold every field once, one after the other from the
// end of the header to the name field, each as wide as the field table says.
constexpr bool LayoutAgreesWithFieldTable() {
  std::array<bool, kFieldCount> seen{};
  int offset = kFirstFieldOffset;
  for (const FieldSlot& slot : kFileLayout) {
    if (slot.field < 0 || slot.field >= kFieldCount || seen[static_cast<std::size_t>(slot.field)]) return false;
    if (slot.offset != offset) return false;
    seen[static_cast<std::size_t>(slot.field)] = true;
    offset += SlotWidth(slot);
  }
  return offset == kNameOffset;
}
static_assert(LayoutAgreesWithFieldTable(), "the file layout disagrees with the field table's widths");

}  // namespace gridvane
