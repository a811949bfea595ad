#pragma once
// The one toolkit double for the Qt window: the real toolkit, except that
// message boxes are recorded instead of shown and ending the program only
// closes the window. Questions still ask with the real box.

#include <vector>

#include "app/qt_toolkit.h"

namespace gridvane::testing {

class FakeQtToolkit final : public QtToolkit {
 public:
  std::vector<Notice> messages;  // oldest first
  int ends = 0;
  // The next focus request breaks, as a broken invariant would.
  bool breakNextFocus = false;

  // The window it works on; null once the window is gone.
  using QtToolkit::Window;

  void ShowMessage(const Notice& notice) override { messages.push_back(notice); }
  void EndProgram() override;
  void FocusInput() override;
};

}  // namespace gridvane::testing
