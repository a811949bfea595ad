#pragma once
// A garage of 10,000 setups (or as many as asked for) in a temporary folder
// of their own, as the garage's benchmarks read it: spread over the 16
// tracks' folders and two of the user's own, each setup with other values
// and a comment. Removed with everything in it when the object goes.

#include <cstddef>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace gridvane::bench {

class GarageFolder {
 public:
  static constexpr int kSetups = 10'000;

  explicit GarageFolder(int setups = kSetups);

  // The folder the garage is opened on, as the system writes paths.
  std::string Path() const { return folder_.Root().string(); }
  // Every setup's path, in the order they were made.
  const std::vector<std::string>& SetupPaths() const { return setupPaths_; }

 private:
  testing::TempFolder folder_{"gridvane-garage-bench-"};
  std::vector<std::string> setupPaths_;
};

// What any reader of the files must do at least: opens each, reads it
// whole and closes it. Returns the bytes read.
std::size_t ReadWhole(const std::vector<std::string>& paths);

}  // namespace gridvane::bench
