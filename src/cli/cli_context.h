#pragma once
// What every command works with, and the exit statuses they share.

#include <optional>
#include <istream>
#include <ostream>
#include <string>

#include "model/catalogue.h"
#include "setupfile/file_stamp.h"
#include "setupfile/file_system.h"
#include "setupfile/setup_content.h"

namespace gridvane::cli {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFindings = 1;  // check: a red or dark grey field; diff: a difference
inline constexpr int kExitTrouble = 2;   // a file that cannot be read, or wrong arguments

inline constexpr const char* kProgramName = "gridvane-cli";

struct CliContext {
  const Catalogue& catalogue;  // as the loaded window holds it
  FileSystem& files;
  std::ostream& out;
  std::ostream& err;
  std::istream& in;  // what import reads for "-"
};

// The setup at `path`, or nothing after writing the window's open error
// message for the path to standard error. `read`, when given, receives
// what was read (its 144 + n bytes among it).
std::optional<SetupContent> ReadSetup(const CliContext& context, const std::string& path,
                                      FileStamp* read = nullptr);

}  // namespace gridvane::cli
