#pragma once
// The one file dialog double: answers each request with the next queued
// answer (a path, or nothing for a cancel), or throws when told to, and
// records every request it was asked.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "editor/platform.h"

namespace gridvane::testing {

class FakeDialog final : public FileDialog {
 public:
  // The answers, oldest first. With none left a use is a surprise
  // (support/surprise.h) and cancels.
  std::deque<std::optional<std::string>> answers;
  // Every request asked, oldest first.
  std::vector<FileRequest> shown;
  // When set, every use throws std::runtime_error with this text, as a
  // dialog that cannot be made would.
  std::optional<std::string> failure;

  std::optional<std::string> Ask(const FileRequest& request) override;
};

}  // namespace gridvane::testing
