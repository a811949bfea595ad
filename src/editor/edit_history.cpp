/*
 * Keeps undo and redo as two stacks whose backs hold the next step to take, and moves a step
 * across as it is undone or redone. The returned pointer refers into the receiving stack, so it
 * holds only until the history next changes. open_ names the run whose edits may still merge into
 * the top of undo_.
 */
#include "editor/edit_history.h"

#include <algorithm>

namespace gridvane {

void EditHistory::Record(EditStep step, EditRun run) {
  if (step.changes.empty()) return;
  redo_.clear();
  if (run.kind != EditRun::Kind::None && run == open_ && !undo_.empty()) {
    EditStep& top = undo_.back();
    for (TextChange& change : step.changes) {
      auto same = std::find_if(top.changes.begin(), top.changes.end(),
                               [&change](const TextChange& c) { return c.target == change.target; });
      if (same != top.changes.end()) {
        // Only the end text moves on: typing "1", "12", "125" over "7" stays one step from "7" to
        // "125".
        same->after = std::move(change.after);
      } else {
        top.changes.push_back(std::move(change));
      }
    }
    top.selectedAfter = step.selectedAfter;
    // A run that came back to where it started changes nothing: no step.
    std::erase_if(top.changes, [](const TextChange& c) { return c.before == c.after; });
    if (top.changes.empty()) {
      undo_.pop_back();
      // With its step gone the run must close, or the next edit would merge into an older step.
      open_ = EditRun{};
    }
    return;
  }
  undo_.push_back(std::move(step));
  if (undo_.size() > kKeptSteps) undo_.pop_front();
  open_ = run;
}

void EditHistory::Clear() {
  undo_.clear();
  redo_.clear();
  open_ = EditRun{};
}

const EditStep* EditHistory::Undo() {
  open_ = EditRun{};
  if (undo_.empty()) return nullptr;
  redo_.push_back(std::move(undo_.back()));
  undo_.pop_back();
  return &redo_.back();
}

const EditStep* EditHistory::Redo() {
  open_ = EditRun{};
  if (redo_.empty()) return nullptr;
  undo_.push_back(std::move(redo_.back()));
  redo_.pop_back();
  return &undo_.back();
}

}  // namespace gridvane
