#pragma once
// The one line that says what a version changed against the one before it.

#include <optional>
#include <string>

#include "setupfile/setup_content.h"

namespace gridvane {

// "first version" without an earlier one; else each parameter that changed
// as new minus old, in real units where it is stored in hundredths or
// thousandths, in field order, then "name field changed" and "comment
// changed" where they did: "RF Camber +0.20, Rear Weight +50, comment
// changed". "no parameter changed" when none of that differs.
std::string ChangeSummary(const std::optional<SetupContent>& earlier, const SetupContent& later);

}  // namespace gridvane
