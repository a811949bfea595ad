#include "garage/difference_bar.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "model/field_table.h"

namespace gridvane {

double DifferenceBar(int field, std::int64_t difference) {
  if (field < 0 || field >= kFieldCount) throw std::out_of_range("no field " + std::to_string(field));
  const FieldRow& row = kFieldRows[static_cast<std::size_t>(field)];
  const double span = row.max - row.min;
  // A single-value range (the fixed unknowns and Indycar cambers) has no
  // scale to measure against.
  if (span <= 0) return 0;
  return std::min(1.0, std::abs(static_cast<double>(difference)) / span);
}

}  // namespace gridvane
