#pragma once
// gridvane-cli list FOLDER [--track NAME] [--find TEXT] [--sort COLUMN] [--desc] [--json]

#include <optional>
#include <string>

#include "cli/cli_context.h"

namespace gridvane::cli {

struct ListOptions {
  std::optional<std::string> track;  // a track's name, or "none"
  std::optional<std::string> find;
  std::optional<std::string> sort;  // a column key or a field number
  bool descending = false;
  bool json = false;
};

// The garage's rows for the folder tree, one line each or as JSON. Returns
// 0, also when some setups cannot be read (each is a row with its error);
// 2 when the folder cannot be listed or the track or column is unknown.
// The JSON rows carry each setup's best lap from the version store in
// `storeFile` when there is one.
int RunList(const CliContext& context, const std::string& storeFile, const std::string& folder,
            const ListOptions& options);

}  // namespace gridvane::cli
