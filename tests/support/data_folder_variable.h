#pragma once
// The data folder a test's version store lives in, named by
// GRIDVANE_DATA_DIR for the length of the test (an empty value is none).

#include <cstdlib>
#include <string>

namespace gridvane::testing {

class DataFolderVariable {
 public:
  explicit DataFolderVariable(const std::string& folder) { Set(folder.c_str()); }
  ~DataFolderVariable() { Set(""); }
  DataFolderVariable(const DataFolderVariable&) = delete;
  DataFolderVariable& operator=(const DataFolderVariable&) = delete;

 private:
  static void Set(const char* value) {
#ifdef _WIN32
    _putenv_s("GRIDVANE_DATA_DIR", value);
#else
    ::setenv("GRIDVANE_DATA_DIR", value, 1);
#endif
  }
};

}  // namespace gridvane::testing
