#include "support/fake_dialog.h"

#include <stdexcept>

#include "support/surprise.h"

namespace gridvane::testing {

bool FakeDialog::Show(bool open) {
  shown.push_back({open, CancelError, Flags, Filter, FilterIndex, FileName, DialogTitle});
  if (failure) throw std::runtime_error(*failure);
  if (answers.empty()) {
    Surprise("a dialog was shown that the test did not expect");
    return false;
  }
  const std::optional<std::string> answer = answers.front();
  answers.pop_front();
  if (!answer) return false;
  FileName = *answer;
  return true;
}

}  // namespace gridvane::testing
