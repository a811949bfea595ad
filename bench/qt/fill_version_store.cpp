// Fills the version store of the data folder ($GRIDVANE_DATA_DIR) with the
// warm store's 100,000 versions, so that the window's start-up can be timed
// over a full store: run once, before the timed runs.
//   GRIDVANE_DATA_DIR=FOLDER gridvane_fill_version_store

#include <cstdio>
#include <string>

#include "history/data_folder.h"
#include "warm_store.h"

int main() {
  const std::string file = gridvane::VersionStorePath();
  if (file.empty()) {
    std::fprintf(stderr, "no data folder: set GRIDVANE_DATA_DIR\n");
    return 1;
  }
  return gridvane::bench::FillWarmStore(file) ? 0 : 1;
}
