#pragma once
// Some members of the window state, for a script that checks only what it is
// about: `state fields.28 input` instead of the whole line.

#include <string>
#include <string_view>
#include <vector>

#include "common/expected.h"

namespace gridvane {

// The members of `state` (a line StateJson made) that `paths` name, as one
// line of JSON {"PATH":VALUE,...} in the order named, each VALUE the
// state's own text. A path is member names and array positions joined by
// "." ("fields.28.text"); a position "N-M" takes elements N to M as an
// array ("fields.0-16"). Below a null everything is null ("compare.file"
// while not comparing), and so is a top-level member of `nullWhenAbsent`
// that the state leaves out. Fails with a message naming the path when a
// path names nothing the state holds, or is named twice.
Expected<std::string, std::string> StateMembers(std::string_view state, const std::vector<std::string_view>& paths,
                                                const std::vector<std::string_view>& nullWhenAbsent = {});

}  // namespace gridvane
