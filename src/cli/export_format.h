#pragma once
// gridvane-cli's side of the export formats (sharing/export_format.h):
// the words --format takes, and the source of a setup read from a file.

#include <string>
#include <vector>

#include "cli/cli_option.h"
#include "model/catalogue.h"
#include "sharing/export_format.h"

namespace gridvane::cli {

// The formats as the words --format takes.
std::vector<CliChoice> ExportFormatChoices();

// The source of the setup read from `path`: the track the window finds in
// the path, the file's name, today's date.
ExportSource ExportSourceOfFile(const Catalogue& catalogue, const std::string& path);

}  // namespace gridvane::cli
