#pragma once
// The garage as the script's state shows it.

#include <string>

#include "garage/garage_browser.h"

namespace gridvane {

// null without a garage; else {"folder":..,"rows":[..]}, the rows as shown,
// each as `gridvane-cli list --json` writes it (GarageRowJson).
std::string GarageJson(const GarageBrowser* garage);

}  // namespace gridvane
