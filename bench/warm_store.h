#pragma once
// A version store as a user's grows over the years: 200 setups with their
// 500 versions each, 100,000 in all. The benchmarks of the store, of a save
// and of the window's start-up all start from it.

#include <string>

namespace gridvane::bench {

inline constexpr int kWarmSetups = 200;
inline constexpr int kWarmVersionsPerSetup = 500;

// The bytes of the default setup with `rearWeight` as its rear weight, so
// that each weight makes a version of its own.
std::string SetupWithRearWeight(int rearWeight);

// Where the k-th setup of a warm store lives.
std::string WarmSetupPath(int k);

// Makes the store file `storeFile` anew, its folder too, holding every
// version of the warm setups. The versions go straight into the store's
// table in one transaction, so that this takes seconds, not the minutes
// 100,000 recordings would. False, with the reason on standard error, when
// the file cannot be made.
bool FillWarmStore(const std::string& storeFile);

// A warm store's file, filled on the first call and removed with its
// temporary folder when the program ends; the program ends at once when it
// cannot be made.
const std::string& WarmStoreFile();

}  // namespace gridvane::bench
