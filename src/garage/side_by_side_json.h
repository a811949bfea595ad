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

// The whole grid on one line, as the window holds it: {"files": [...],
// "differences_only": ..., "rows": [...], "comment": {...}}. "differences_only"
// tells the "Differences only" switch; "rows" holds every parameter, each
// as SideBySideRowJson writes it with "bars" at its end: per setup its
// difference's bar (DifferenceBar) to the thousandth, or null where its
// value is the reference's.
std::string SideBySideJson(const SideBySide& grid, bool differencesOnly);

}  // namespace gridvane
