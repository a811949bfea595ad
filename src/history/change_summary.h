#pragma once
// The one line that says what a version changed against the one before it.

#include <optional>
#include <string>
#include <string_view>

#include "setupfile/setup_content.h"

namespace gridvane {

// "first version" without an earlier one; else each parameter that changed
// as new minus old, in real units where it is stored in hundredths or
// thousandths, in field order, then "name field changed" and "comment
// changed" where they did: "RF Camber +0.20, Rear Weight +50, comment
// changed". "no parameter changed" when none of that differs.
// In English, as the version store keeps it and history --json writes it.
std::string ChangeSummary(const std::optional<SetupContent>& earlier, const SetupContent& later);

// A summary as ChangeSummary wrote it, for a person: its words and the
// parameters' names in the installed language, the differences with the
// language's decimal point. A part it does not know stays as it is.
std::string ShownChangeSummary(std::string_view stored);

}  // namespace gridvane
