#pragma once
// Setup files in a fresh temporary folder, and gridvane-cli run in process.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "model/field_table.h"
#include "setupfile/setup_codec.h"
#include "setupfile/system_file_system.h"
#include "support/default_texts.h"
#include "support/temp_folder.h"

namespace gridvane::testing {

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
  run.status = cli::RunCli(args, files, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

}  // namespace gridvane::testing
