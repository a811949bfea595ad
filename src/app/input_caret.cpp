#include "app/input_caret.h"

#include <algorithm>

namespace gridvane {
namespace {

// The edit box keeps the digits 0 to 9 and a minus sign in first place.
bool Kept(const QString& text, qsizetype position) {
  const QChar c = text.at(position);
  return (c >= u'0' && c <= u'9') || (c == u'-' && position == 0);
}

}  // namespace

int CaretAfterEdit(const QString& typed, int caret, const QString& shown) {
  QString filtered;
  int keptBeforeCaret = 0;
  for (qsizetype i = 0; i < typed.size(); ++i) {
    if (!Kept(typed, i)) continue;
    filtered.append(typed.at(i));
    if (i < caret) ++keptBeforeCaret;
  }
  if (filtered != shown) return static_cast<int>(shown.size());
  return std::min(keptBeforeCaret, static_cast<int>(shown.size()));
}

}  // namespace gridvane
