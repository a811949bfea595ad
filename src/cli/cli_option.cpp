#include "cli/cli_option.h"

namespace gridvane::cli {

std::string ChoiceNames(const std::vector<CliChoice>& choices) {
  std::string names;
  for (std::size_t k = 0; k < choices.size(); ++k) {
    if (k > 0) names += k + 1 == choices.size() ? " or " : ", ";
    names += choices[k].name;
  }
  return names;
}

}  // namespace gridvane::cli
