#pragma once
// The comparison as the "Differences" window lists it, as one line of JSON.

#include <string>

#include "editor/edit_session.h"

namespace gridvane {

// null when not comparing; else {"header":"Other - This","parameters":[
// {"name":..,"this":..,"other":..,"difference":"+20","real":"+0.20"}, ..],
// "commentsDiffer":..}, a parameter for each box that differs from the
// compared setup, in the boxes' order; "real" is "" for an unscaled field.
std::string DifferencesJson(const EditSession& session);

}  // namespace gridvane
