#pragma once
// How the command line names the parameters and shows their real values.

#include "model/parameter_name.h"
#include "model/real_value.h"

namespace gridvane::cli {

// ParameterName, DecimalPlaces, ScaledText and SignedScaledText are shared
// with the window and live in model/.
using gridvane::ParameterName;
using gridvane::SignedScaledText;

}  // namespace gridvane::cli
