#pragma once
// The side-by-side grid as JSON, as `gridvane-cli compare --json` writes
// its parts and the script's state shows a side-by-side comparison.

#include <string>

#include "garage/side_by_side.h"

namespace gridvane {

// One parameter on one line: {"field": 5, "parameter": "RF Camber",
// "values": [...], "real": [...] or null, "differences": [...],
// "real_differences": [...] or null, "differs": ...}; "real" and
// "real_differences" are null for an unscaled parameter.
std::string SideBySideRowJson(const SideBySideRow& row);

// The comments: {"values": [...], "differences": [...], "differs": ...},
// a difference telling whether that comment differs from the reference's.
std::string SideBySideCommentJson(const SideBySideComment& comment);

// The whole grid on one line: {"files": [...], "rows": [...], "comment":
// {...}}, "rows" holding the parameters ShownRows(differencesOnly) shows.
std::string SideBySideJson(const SideBySide& grid, bool differencesOnly);

}  // namespace gridvane
