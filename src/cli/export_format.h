#pragma once
// The formats of gridvane-cli export: one table of each format's name, what
// it writes for the help, and its writer; the parser, the help and the
// export all read it.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_option.h"
#include "model/catalogue.h"
#include "setupfile/setup_content.h"

namespace gridvane::cli {

struct ExportFormat {
  std::string_view name;  // as --format takes it
  std::string_view help;  // what it writes, lines split by '\n'
  // The export of the setup read from `path` (which names its track and file).
  std::string (*write)(const Catalogue& catalogue, const std::string& path, const SetupContent& setup);
};

// Every format, in the order the help lists them.
std::span<const ExportFormat> ExportFormats();

// The format named `name`, or nothing.
const ExportFormat* ExportFormatNamed(std::string_view name);

// The formats as the words --format takes.
std::vector<CliChoice> ExportFormatChoices();

}  // namespace gridvane::cli
