#pragma once
// The setup file's byte layout: one table drives both reading and writing.

#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "model/field_table.h"

namespace gridvane {

struct FieldSlot {
  int offset;  // byte offset in the file
  int field;   // field index of the parameter stored there
  int width;   // 4: signed 32-bit, 2: unsigned 16-bit
};

// The 33 parameters in file order: the gears, the compounds, then tires,
// camber and shocks each in the corner order RF, RR, LR, LF, the unknowns,
// the spoilers, stagger, turbo, steering lock, fuel and the weights.
inline constexpr std::array<FieldSlot, kFieldCount> kFileLayout = {{
    {4, 15, 4},   {8, 16, 4},   {12, 17, 4},  {16, 18, 4},  {20, 19, 4},  {24, 20, 4},  {28, 28, 2},
    {30, 29, 2},  {32, 30, 2},  {34, 31, 2},  {36, 1, 4},   {40, 3, 4},   {44, 2, 4},   {48, 0, 4},
    {52, 5, 4},   {56, 7, 4},   {60, 6, 4},   {64, 4, 4},   {68, 9, 4},   {72, 11, 4},  {76, 10, 4},
    {80, 8, 4},   {84, 22, 4},  {88, 27, 4},  {92, 23, 4},  {96, 24, 4},  {100, 32, 4}, {104, 21, 4},
    {108, 25, 4}, {112, 26, 4}, {116, 13, 4}, {120, 12, 4}, {124, 14, 4},
}};

// Calls visit(slot) for the slots in file order while visit returns true,
// and returns whether it did for all 33. Each slot comes as a compile-time
// constant, std::integral_constant<FieldSlot, ...> (read it with
// decltype(slot)::value), so that the codec's reads and writes are made
// with the offset and width known to the compiler.
template <class Visit>
constexpr bool ForEachSlot(Visit&& visit) {
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    return (visit(std::integral_constant<FieldSlot, kFileLayout[I]>{}) && ...);
  }(std::make_index_sequence<kFileLayout.size()>{});
}

inline constexpr int kHeaderOffset = 0;
inline constexpr char kHeader[4] = {'\x02', '\x00', '\xEF', '\xCD'};
inline constexpr int kNameOffset = 128;
inline constexpr int kNameLength = 8;
inline constexpr int kZeroBlockOffset = 136;
inline constexpr int kCommentLengthOffset = 140;
inline constexpr int kCommentOffset = 144;
inline constexpr int kFixedPartSize = 144;
inline constexpr int kMaxCommentLength = 32767;

}  // namespace gridvane
