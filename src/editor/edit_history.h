#pragma once
// The undo history of the texts the user edits: the 33 field boxes and the
// comments box. Plain C++ on the pattern of Qt's undo stack: each user
// action that changes a text is a step; a run of edits to one thing merges
// into the step on top; recording after an undo drops what redo would have
// made.

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "model/field_table.h"

namespace gridvane {

// The texts a step can change: field boxes 0 to 32, then the comments box.
inline constexpr int kMemoTarget = kFieldCount;
inline constexpr int kTextTargets = kFieldCount + 1;

struct TextChange {
  int target;  // a field index, or kMemoTarget
  std::string before;
  std::string after;
};

struct EditStep {
  std::vector<TextChange> changes;  // in target order, each target once
  int selectedBefore = -1;          // the selected field before the step
  int selectedAfter = -1;           // and after it
};

// Which run an action belongs to: a run of edits of one field (through the
// edit box or "+"/"-"), a run of comment edits, or none.
struct EditRun {
  enum class Kind { None, Field, Memo };
  Kind kind = Kind::None;
  int field = -1;

  static EditRun Field(int index) { return {Kind::Field, index}; }
  static EditRun Memo() { return {Kind::Memo, -1}; }
  friend bool operator==(const EditRun&, const EditRun&) = default;
};

class EditHistory {
 public:
  // The oldest steps are forgotten beyond this many.
  static constexpr std::size_t kKeptSteps = 1000;

  // Records what one action changed. A step without a change is none. A
  // step of the run still open merges into the step on top; any other step
  // is pushed and opens its own run (none for EditRun::Kind::None).
  void Record(EditStep step, EditRun run);
  // Ends the open run: the next step will not merge.
  void EndRun() { open_ = EditRun{}; }
  // Forgets every step.
  void Clear();

  // The step to undo, moved to the redo side; null when there is none.
  const EditStep* Undo();
  // The step to redo, moved back; null when there is none.
  const EditStep* Redo();

  std::size_t UndoCount() const { return undo_.size(); }
  std::size_t RedoCount() const { return redo_.size(); }

 private:
  std::deque<EditStep> undo_;
  std::vector<EditStep> redo_;
  EditRun open_;
};

}  // namespace gridvane
