#pragma once
// The garage as the script's state shows it.

#include <string>
#include <vector>

#include "garage/garage_browser.h"
#include "history/version_store.h"

namespace gridvane {

// null without a garage; else {"folder":..,"rows":[..]}, the rows as shown,
// each as `gridvane-cli list --json` writes it (GarageRowJson), followed by
// "unlisted":[..], the folders of the tree that could not be listed (from
// the garage's folder), and "fields":[..], the parameters whose columns are
// shown, each when there are any.
// With `versions` (each row's, in the order of garage->Rows()) each row
// ends with "versions": N, "best_ms": the best lap of their runs or null,
// and "label": its latest label or null.
std::string GarageJson(const GarageBrowser* garage, const std::vector<PathVersions>* versions = nullptr);

}  // namespace gridvane
