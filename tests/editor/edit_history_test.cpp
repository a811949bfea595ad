// The undo history on its own: which steps merge, what undo and redo hand
// back, and the cap on how many steps it keeps.

#include "editor/edit_history.h"

#include <gtest/gtest.h>

#include <string>

namespace gridvane::testing {
namespace {

EditStep FieldStep(int field, std::string before, std::string after) {
  EditStep step;
  step.changes.push_back({field, std::move(before), std::move(after)});
  step.selectedBefore = field;
  step.selectedAfter = field;
  return step;
}

TEST(EditHistory, KeepsTheNewestThousandStepsAndForgetsTheOldest) {
  EditHistory history;
  // Step k changes field 0 from k - 1 to k.
  for (int k = 1; k <= 1001; ++k) {
    history.Record(FieldStep(0, std::to_string(k - 1), std::to_string(k)), EditRun{});
  }
  ASSERT_EQ(history.UndoCount(), EditHistory::kKeptSteps);
  ASSERT_EQ(EditHistory::kKeptSteps, 1000u);
  const EditStep* step = nullptr;
  for (std::size_t n = 0; n < EditHistory::kKeptSteps; ++n) step = history.Undo();
  ASSERT_NE(step, nullptr);
  // The oldest undoable step is the second one: the first went.
  EXPECT_EQ(step->changes.front().before, "1");
  EXPECT_EQ(history.Undo(), nullptr);
  EXPECT_EQ(history.RedoCount(), EditHistory::kKeptSteps);
}

TEST(EditHistory, AThousandStepsAreAllKept) {
  EditHistory history;
  for (int k = 1; k <= 1000; ++k) history.Record(FieldStep(0, std::to_string(k - 1), std::to_string(k)), EditRun{});
  const EditStep* step = nullptr;
  while (const EditStep* undone = history.Undo()) step = undone;
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->changes.front().before, "0");
}

TEST(EditHistory, MergesTheStepsOfTheOpenRunOnly) {
  const struct {
    const char* what;
    EditRun first;
    EditRun second;
    bool endRunBetween;
    std::size_t steps;
  } cases[] = {
      {"two edits of one field", EditRun::Field(3), EditRun::Field(3), false, 1},
      {"edits of two fields", EditRun::Field(3), EditRun::Field(4), false, 2},
      {"comment edits", EditRun::Memo(), EditRun::Memo(), false, 1},
      {"a field edit then a comment edit", EditRun::Field(3), EditRun::Memo(), false, 2},
      {"steps of no run", EditRun{}, EditRun{}, false, 2},
      {"a run ended between", EditRun::Field(3), EditRun::Field(3), true, 2},
  };
  for (const auto& c : cases) {
    EditHistory history;
    history.Record(FieldStep(3, "1", "2"), c.first);
    if (c.endRunBetween) history.EndRun();
    history.Record(FieldStep(3, "2", "3"), c.second);
    EXPECT_EQ(history.UndoCount(), c.steps) << c.what;
  }
}

TEST(EditHistory, AMergedStepUndoesToTheRunsStartAndKeepsItsFirstSelection) {
  EditHistory history;
  EditStep first = FieldStep(3, "1", "2");
  first.selectedBefore = 7;
  history.Record(first, EditRun::Field(3));
  EditStep second = FieldStep(3, "2", "3");
  second.changes.push_back({kMemoTarget, "", "x"});
  history.Record(second, EditRun::Field(3));
  const EditStep* step = history.Undo();
  ASSERT_NE(step, nullptr);
  ASSERT_EQ(step->changes.size(), 2u);
  EXPECT_EQ(step->changes[0].before, "1");
  EXPECT_EQ(step->changes[0].after, "3");
  EXPECT_EQ(step->changes[1].target, kMemoTarget);
  EXPECT_EQ(step->selectedBefore, 7);
  EXPECT_EQ(step->selectedAfter, 3);
}

TEST(EditHistory, ARunBackToWhereItStartedLeavesNoStepAndEndsTheRun) {
  EditHistory history;
  history.Record(FieldStep(3, "1", "2"), EditRun::Field(3));
  history.Record(FieldStep(3, "2", "1"), EditRun::Field(3));
  EXPECT_EQ(history.UndoCount(), 0u);
  history.Record(FieldStep(3, "1", "5"), EditRun::Field(3));
  history.Record(FieldStep(3, "5", "6"), EditRun::Field(3));
  EXPECT_EQ(history.UndoCount(), 1u);
}

TEST(EditHistory, AStepWithoutAChangeIsNoneAndKeepsTheRedoSide) {
  EditHistory history;
  history.Record(FieldStep(3, "1", "2"), EditRun{});
  ASSERT_NE(history.Undo(), nullptr);
  history.Record(EditStep{}, EditRun{});
  EXPECT_EQ(history.UndoCount(), 0u);
  EXPECT_EQ(history.RedoCount(), 1u);
}

TEST(EditHistory, RecordingAfterAnUndoDropsTheRedoSide) {
  EditHistory history;
  history.Record(FieldStep(3, "1", "2"), EditRun{});
  history.Record(FieldStep(4, "1", "2"), EditRun{});
  ASSERT_NE(history.Undo(), nullptr);
  history.Record(FieldStep(5, "1", "2"), EditRun{});
  EXPECT_EQ(history.RedoCount(), 0u);
  EXPECT_EQ(history.Redo(), nullptr);
  EXPECT_EQ(history.UndoCount(), 2u);
}

TEST(EditHistory, UndoAndRedoEndTheRunAndHandBackTheSameStep) {
  EditHistory history;
  history.Record(FieldStep(3, "1", "2"), EditRun::Field(3));
  const EditStep* undone = history.Undo();
  ASSERT_NE(undone, nullptr);
  EXPECT_EQ(undone->changes.front().after, "2");
  const EditStep* redone = history.Redo();
  ASSERT_NE(redone, nullptr);
  EXPECT_EQ(redone->changes.front().after, "2");
  // The run ended at the undo: the next edit of the field is a step of its own.
  history.Record(FieldStep(3, "2", "3"), EditRun::Field(3));
  EXPECT_EQ(history.UndoCount(), 2u);
}

TEST(EditHistory, ClearForgetsBothSides) {
  EditHistory history;
  history.Record(FieldStep(3, "1", "2"), EditRun{});
  history.Record(FieldStep(4, "1", "2"), EditRun{});
  ASSERT_NE(history.Undo(), nullptr);
  history.Clear();
  EXPECT_EQ(history.UndoCount(), 0u);
  EXPECT_EQ(history.RedoCount(), 0u);
  EXPECT_EQ(history.Undo(), nullptr);
  EXPECT_EQ(history.Redo(), nullptr);
}

}  // namespace
}  // namespace gridvane::testing
