#pragma once
// Setup files in a fresh temporary folder, and gridvane-cli run in process.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "model/field_table.h"
#include "setupfile/system_file_system.h"
#include "support/unique_folder.h"
#include "setupfile/setup_codec.h"

namespace gridvane::cli::fixture {

// A folder of its own under the system's temporary folder, removed with
// everything in it at the end of the test.
class TempFolder {
 public:
  TempFolder() : path_(testing_support::MakeUniqueFolder("gridvane-cli-")) {}
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // Writes the bytes to `relative` (folders created) and returns the full
  // path. Paths are written with "/", which Windows takes too, so that the
  // expected output needs no escaped backslashes.
  std::string Write(const std::string& relative, const std::string& bytes) const {
    const std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file.generic_string();
  }
  std::string Path(const std::string& relative) const { return (path_ / relative).generic_string(); }

 private:
  std::filesystem::path path_;
};

// The field texts a new window shows: every field valid at Atlanta.
inline std::array<std::string, kFieldCount> DefaultTexts() {
  std::array<std::string, kFieldCount> texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = std::string(kFieldRows[i].defaultText);
  return texts;
}

// The bytes the window saves for these field texts and comment (window
// text, CR LF line ends) under the given name field.
inline std::string SetupBytes(const std::array<std::string, kFieldCount>& texts, std::string_view comment = "",
                              std::string_view nameField = "SETUP.ST") {
  auto bytes = EncodeSetup(texts, comment, nameField);
  if (!bytes) throw std::runtime_error(bytes.error().description);
  return *bytes;
}

struct Run {
  int status = -1;
  std::string out;
  std::string err;
};

inline Run RunInProcess(const std::vector<std::string>& args) {
  SystemFileSystem files;
  std::ostringstream out;
  std::ostringstream err;
  Run run;
  run.status = RunCli(args, files, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

}  // namespace gridvane::cli::fixture
