#pragma once
// What a setup file holds for the window: 33 values and a comment.

#include <array>
#include <string>

#include "model/field_table.h"

namespace gridvane {

struct SetupContent {
  std::array<double, kFieldCount> values{};  // by field index, unscaled
  std::string nameField;                     // the 8 raw bytes at offset 128
  std::string comment;                       // window text (UTF-8), line ends CR LF
};

}  // namespace gridvane
