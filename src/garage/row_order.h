#pragma once
// The rows of the garage as shown: filtered by track and by a text, sorted
// by a column. The rows stay where they are; a view is their positions.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "garage/garage_row.h"

namespace gridvane {

enum class RowColumn { File, Track, NameField, Comment, Size, Modified, Red, DarkGrey, Error, Field };

struct SortColumn {
  RowColumn column = RowColumn::File;
  int field = 0;  // for RowColumn::Field: 0 to 32
};

// The column of a key as `gridvane-cli list --json` names it ("file",
// "track", "name_field", "comment", "size", "modified", "red", "dark_grey",
// "error") or a field number "0" to "32"; nothing for any other text.
std::optional<SortColumn> SortColumnByKey(std::string_view key);

struct RowFilter {
  std::optional<int> track;  // only rows of this track (0: rows with none); every row when absent
  std::string text;          // found, ignoring case, in the path, the name field or any line of the comment
};

bool RowShown(const GarageRow& row, const RowFilter& filter);

// Whether row `a` comes before row `b` sorted by the column: paths ignoring
// case (then byte by byte, so that no two paths tie), tracks by name with no
// track first, a row without an error before one with (errors by message,
// then by reason), numbers as numbers; ties by path whichever the
// direction. In a column read from inside the file (name field, comment,
// red, dark grey, a field) a row that could not be read has nothing to
// show, so it comes after every row that could, whichever the direction.
bool RowBefore(const GarageRow& a, const GarageRow& b, SortColumn sort, bool descending);

// Positions in `rows` of the rows the filter lets through, in RowBefore's order.
std::vector<std::size_t> ShownRows(const std::vector<GarageRow>& rows, const RowFilter& filter, SortColumn sort = {},
                                   bool descending = false);

}  // namespace gridvane
