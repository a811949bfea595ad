/*
 * Filters the typed text again to count the characters kept before the caret.
 */
#include "app/input_caret.h"

#include <algorithm>

#include "editor/input_rule.h"

namespace gridvane {

int CaretAfterEdit(const QString& typed, int caret, const QString& shown) {
  QString filtered;
  int keptBeforeCaret = 0;
  for (qsizetype i = 0; i < typed.size(); ++i) {
    if (!KeptInInput(typed.at(i).unicode(), static_cast<std::size_t>(i))) continue;
    filtered.append(typed.at(i));
    if (i < caret) ++keptBeforeCaret;
  }
  if (filtered != shown) return static_cast<int>(shown.size());
  // If the filter drops the x of "1x2" and "12" is shown, a caret at 2 moves to 1.
  return std::min(keptBeforeCaret, static_cast<int>(shown.size()));
}

}  // namespace gridvane
