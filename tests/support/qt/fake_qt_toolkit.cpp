#include "support/qt/fake_qt_toolkit.h"

#include <stdexcept>
#include <utility>

#include "app/setup_window.h"

namespace gridvane::testing {

void FakeQtToolkit::EndProgram() {
  ++ends;
  if (Window()) Window()->close();
}

void FakeQtToolkit::FocusInput() {
  if (std::exchange(breakNextFocus, false)) throw std::logic_error("the edit box is gone");
  QtToolkit::FocusInput();
}

}  // namespace gridvane::testing
