#include "cli/cli_option.h"

#include "common/translation.h"

namespace gridvane::cli {

std::string ChoiceNames(const std::vector<CliChoice>& choices) {
  std::string names;
  for (std::size_t k = 0; k + 1 < choices.size(); ++k) {
    if (k > 0) names += ", ";
    names += choices[k].name;
  }
  if (choices.size() < 2) return choices.empty() ? names : std::string(choices.front().name);
  //: The last two of a list of words: "sheet, text, json" and "csv".
  return Placed(Tr("CliMessages", "%1 or %2"), {names, choices.back().name});
}

}  // namespace gridvane::cli
