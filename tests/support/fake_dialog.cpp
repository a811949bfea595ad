#include "support/fake_dialog.h"

#include <stdexcept>

#include "support/surprise.h"

namespace gridvane::testing {

std::optional<std::string> FakeDialog::Ask(const FileRequest& request) {
  shown.push_back(request);
  if (failure) throw std::runtime_error(*failure);
  if (answers.empty()) {
    Surprise("a dialog was shown that the test did not expect");
    return std::nullopt;
  }
  std::optional<std::string> answer = answers.front();
  answers.pop_front();
  return answer;
}

}  // namespace gridvane::testing
