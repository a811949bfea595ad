#pragma once
// Version stores as a user's grow over the years. The warm store: 200
// setups with their 500 versions each, 100,000 in all; the benchmarks of
// the store, of a save and of the window's start-up all start from it. A
// store ten times as large (2,000 setups, 1,000,000 versions) is made once
// and kept with the build; and a store of any shape can be filled for one
// setup's long history.

#include <functional>
#include <string>

namespace gridvane::bench {

inline constexpr int kWarmSetups = 200;
inline constexpr int kMillionSetups = 2'000;
inline constexpr int kWarmVersionsPerSetup = 500;

// The bytes of the default setup with `rearWeight` as its rear weight, so
// that each weight makes a version of its own.
std::string SetupWithRearWeight(int rearWeight);

// Where the k-th setup of a warm store lives.
std::string WarmSetupPath(int k);

// What a filled store holds: `setups` setups, the k-th at `path(k)`, with
// `versions` versions each, the n-th of them (from the oldest, 0) with the
// rear weight 1000 + n % 500, and `runsPerVersion` runs logged for each
// version, with a best lap, laps and a note.
struct StoreShape {
  int setups = kWarmSetups;
  int versions = kWarmVersionsPerSetup;
  std::function<std::string(int)> path = WarmSetupPath;
  int runsPerVersion = 0;
};

// Makes the store file `storeFile` anew, its folder too, holding `shape`.
// The versions go straight into the store's table in one transaction, so
// that this takes seconds, not the minutes recording each would. False,
// with the reason on standard error, when the file cannot be made.
bool FillStore(const std::string& storeFile, const StoreShape& shape);
// The same for the warm store's shape.
bool FillWarmStore(const std::string& storeFile);

// A warm store's file, filled on the first call and removed with its
// temporary folder when the program ends; the program ends at once when it
// cannot be made.
const std::string& WarmStoreFile();

// The store of 1,000,000 versions (kMillionSetups setups at WarmSetupPath,
// 500 versions each), kept in the build folder's bench-fixtures: made on
// the first call when no file there was made with the store's schema of
// today. Not to be written: copy it first (CopyOfMillionStore). The
// program ends at once when it cannot be made.
const std::string& MillionStoreFile();
// Copies the million store's file to `storeFile` (its folder made); false,
// with the reason on standard error, when it cannot.
bool CopyMillionStore(const std::string& storeFile);
// A copy of the million store in a temporary folder, made on the first
// call and removed when the program ends, for benchmarks that write to it.
const std::string& CopyOfMillionStore();

}  // namespace gridvane::bench
