#include "support/default_texts.h"

namespace gridvane::testing {

std::array<std::string, kFieldCount> DefaultTexts() {
  std::array<std::string, kFieldCount> texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = std::string(kFieldRows[i].defaultText);
  return texts;
}

}  // namespace gridvane::testing
