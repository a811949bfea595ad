// Fills the version store of the data folder ($GRIDVANE_DATA_DIR) with the
// warm store's 100,000 versions, or with --million a copy of the store of
// 1,000,000 kept with the build, so that the window's start-up can be
// timed over a full store: run once, before the timed runs.
//   GRIDVANE_DATA_DIR=FOLDER gridvane_fill_version_store [--million]

#include <cstdio>
#include <cstring>
#include <string>

#include "history/data_folder.h"
#include "warm_store.h"

int main(int argc, char* argv[]) {
  const bool million = argc > 1 && std::strcmp(argv[1], "--million") == 0;
  if (argc > 2 || (argc == 2 && !million)) {
    std::fprintf(stderr, "usage: GRIDVANE_DATA_DIR=FOLDER gridvane_fill_version_store [--million]\n");
    return 2;
  }
  const std::string file = gridvane::VersionStorePath();
  if (file.empty()) {
    std::fprintf(stderr, "no data folder: set GRIDVANE_DATA_DIR\n");
    return 1;
  }
  return (million ? gridvane::bench::CopyMillionStore(file) : gridvane::bench::FillWarmStore(file)) ? 0 : 1;
}
