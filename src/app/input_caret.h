#pragma once
// Where the caret stands after the program rewrote the edit box under the
// user's typing: after the last character the user kept before it. When
// the filter alone made the new text, that is after the retained characters
// that stood before the caret; when anything else changed the text (an
// emptied box became "0", a value was corrected at its storage limit), the
// caret goes to the end.

#include <QString>

namespace gridvane {

// `typed` is the text the user left with the caret at `caret`; `shown` is
// the text the edit box holds now.
int CaretAfterEdit(const QString& typed, int caret, const QString& shown);

}  // namespace gridvane
