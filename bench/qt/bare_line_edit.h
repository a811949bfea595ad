#pragma once
// The baseline of every keystroke the window benchmarks time: the same key
// presses on a bare QLineEdit.

namespace gridvane::bench {

// Times, with QBENCHMARK, a digit and a Backspace in turn on a plain line
// edit on a plain window, with the edit box's font, alignment and size,
// holding the same text; with `painted`, each repaint delivered. Call from
// a Qt Test function.
void TypeIntoBareLineEdit(bool painted);

}  // namespace gridvane::bench
