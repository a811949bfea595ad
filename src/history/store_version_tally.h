#pragma once
// The Garage window's name for the tally it makes of its own; it is the
// store's reader, kept until the window counts through SetupHistory::Tally.

#include "history/store_reader.h"

namespace gridvane {

using StoreVersionTally = StoreReader;

}  // namespace gridvane
