#pragma once
// One key press as the window benchmarks time it.

#include <Qt>

class QWidget;

namespace gridvane::bench {

// One key press (press and release) on `target`; with `painted`, the
// repaint it asked for is delivered too, with whatever else was posted.
void Press(QWidget* target, Qt::Key key, bool painted);

}  // namespace gridvane::bench
