#pragma once
// The field texts a new window shows (every field valid at Atlanta), from
// the field table.

#include <array>
#include <string>

#include "model/field_table.h"

namespace gridvane::testing {

std::array<std::string, kFieldCount> DefaultTexts();

}  // namespace gridvane::testing
