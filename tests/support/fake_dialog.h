#pragma once
// The one file dialog double: answers each ShowOpen/ShowSave with the next
// queued answer (a path, or nothing for a cancel), or throws when told to,
// and records the properties each use was shown with.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "editor/platform.h"

namespace gridvane::testing {

class FakeDialog final : public FileDialog {
 public:
  struct Shown {
    bool open;  // ShowOpen, not ShowSave
    bool cancelError;
    long flags;
    std::string filter;
    int filterIndex;
    std::string proposed;  // FileName as the dialog opened
    std::string title;
  };
  // The answers, oldest first. With none left a use is a surprise
  // (support/surprise.h) and cancels.
  std::deque<std::optional<std::string>> answers;
  // Every use, oldest first.
  std::vector<Shown> shown;
  // When set, every use throws std::runtime_error with this text, as a
  // dialog that cannot be made would.
  std::optional<std::string> failure;

  bool ShowOpen() override { return Show(true); }
  bool ShowSave() override { return Show(false); }

 private:
  bool Show(bool open);
};

}  // namespace gridvane::testing
