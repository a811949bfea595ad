#pragma once
// Several setups side by side, parameter by parameter: the first is the
// reference, and every other column says how far it is from it, with the
// comparison model's sign (column minus reference, as `diff A B` gives
// B - A). Plain data for the command line and a table view alike.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "validation/setup_comparison.h"
#include "model/field_table.h"

namespace gridvane {

inline constexpr std::size_t kFewestSideBySide = 2;
inline constexpr std::size_t kMostSideBySide = 8;

// The row after the 33 parameters: the comment.
inline constexpr int kCommentRow = kFieldCount;

struct SideBySideSetup {
  std::string name;      // what its column is headed with, the file
  FieldValues values{};  // stored values by field
  std::string comment;
};

struct SideBySideRow {
  int field = 0;
  // One per setup, in column order, each comparing the reference (this)
  // with the column (other): otherValue is the column's value, difference
  // the column minus the reference (0 in the reference's own column).
  // RealValueText(field, otherValue) is its real value.
  std::vector<ParameterComparison> columns;
  bool differs = false;  // some setup's value is not the reference's
};

struct SideBySideComment {
  std::vector<std::string> texts;          // one per setup
  std::vector<bool> differsFromReference;  // one per setup; false for the reference
  bool differs = false;
};

class SideBySide {
 public:
  // Throws std::invalid_argument for fewer than 2 or more than 8 setups.
  explicit SideBySide(const std::vector<SideBySideSetup>& setups);

  std::size_t ColumnCount() const { return names_.size(); }
  const std::vector<std::string>& Names() const { return names_; }
  const std::array<SideBySideRow, kFieldCount>& Parameters() const { return parameters_; }
  const SideBySideComment& Comment() const { return comment_; }

  // The rows to show, top to bottom: field numbers 0 to 32, then
  // kCommentRow; with `differencesOnly`, only the rows where some setup
  // differs from the others.
  std::vector<int> ShownRows(bool differencesOnly) const;

 private:
  std::vector<std::string> names_;
  std::array<SideBySideRow, kFieldCount> parameters_;
  SideBySideComment comment_;
};

}  // namespace gridvane
