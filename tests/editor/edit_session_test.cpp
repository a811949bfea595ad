// The opened values, the undo history, the reverts and the comparison, as
// the user reaches them: every action goes through the edit session.

#include "editor/edit_session.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "editor/file_messages.h"
#include "editor_fixture.h"
#include "setupfile/setup_codec.h"

namespace gridvane::testing {
namespace {

const Notice kOpenError{"Error in opening file!", "Open File Error", NoticeIcon::Exclamation};

// A started window with its session, and a folder for its files.
struct Desk {
  Desk() : session(toolkit, dialog, files) { session.Start(); }

  // One user action, written as the scripted driver's commands: "click N",
  // "type TEXT", "up", "down", "memo TEXT", "track TEXT", "undo", "redo",
  // "revert N", "revert-all".
  void Do(const std::string& action) {
    const std::size_t blank = action.find(' ');
    const std::string word = action.substr(0, blank);
    const std::string argument = blank == std::string::npos ? "" : action.substr(blank + 1);
    if (word == "click") session.ClickField(static_cast<std::int16_t>(std::stoi(argument)));
    else if (word == "type") session.TypeInput(argument);
    else if (word == "up") session.PressUp();
    else if (word == "down") session.PressDown();
    else if (word == "memo") session.EditMemo(argument);
    else if (word == "track") session.TypeTrack(argument);
    else if (word == "undo") session.Undo();
    else if (word == "redo") session.Redo();
    else if (word == "revert") session.Revert(std::stoi(argument));
    else if (word == "revert-all") session.RevertAll();
    else ADD_FAILURE() << "no such action: " << action;
  }
  void DoAll(const std::vector<std::string>& actions) {
    for (const std::string& action : actions) Do(action);
  }

  // Saves the window's setup into the folder as `name` (seven characters,
  // so that the short name fits).
  std::string SaveAs(const std::string& name) {
    const std::string path = folder.File("setups/" + name + ".stg");
    dialog.answers.push_back(path);
    session.Save();
    return path;
  }
  void Open(const std::string& path) {
    dialog.answers.push_back(path);
    session.Open();
  }
  void Compare(const std::string& path) {
    dialog.answers.push_back(path);
    session.CompareWith();
  }
  std::vector<int> Changed() const {
    std::vector<int> changed;
    for (int i = 0; i < kFieldCount; ++i) {
      if (session.FieldChanged(i)) changed.push_back(i);
    }
    return changed;
  }
  Snapshot Snap() const { return testing::Snap(window, editor); }

  TempFolder folder;
  FakeToolkit toolkit;
  FakeDialog dialog;
  SystemFileSystem files;
  EditSession session;
  const WindowState& window = session.Window();
  const Editor& editor = session.Core();
};

TEST(EditHistoryRuns, MergeRunsOfOneFieldAndOfTheCommentOnly) {
  const struct {
    const char* what;
    std::vector<std::string> actions;
    std::size_t steps;
  } cases[] = {
      {"typing, + and - on one field", {"click 0", "type 4", "type 45", "up", "down", "down"}, 1},
      {"a click on the same box ends the run", {"click 0", "type 45", "click 0", "type 46"}, 2},
      {"another field", {"click 0", "type 45", "click 1", "type 40"}, 2},
      {"comment edits", {"memo x", "memo xy", "memo xyz"}, 1},
      {"a click between comment edits", {"memo x", "click 3", "memo xy"}, 2},
      {"a comment edit between field edits", {"click 0", "type 45", "memo x", "type 46"}, 3},
      {"a track change ends the run and makes no step", {"click 0", "type 45", "track Bristol", "type 46"}, 2},
      {"track changes alone", {"track Bristol", "track Dover"}, 0},
      {"a filtered character changes no text", {"click 0", "type 5x0"}, 0},
      {"a run back to where it started", {"click 0", "type 45", "type 50"}, 0},
      {"clicks alone", {"click 4", "click 9"}, 0},
      {"an undo ends the run", {"click 0", "type 45", "click 1", "type 45", "undo", "type 46"}, 2},
  };
  for (const auto& c : cases) {
    Desk desk;
    desk.DoAll(c.actions);
    EXPECT_EQ(desk.session.UndoCount(), c.steps) << c.what;
  }
}

TEST(EditHistoryUndo, PutsBackTextColourHexAndSelectionOfAOneFieldStep) {
  Desk desk;
  desk.Do("click 23");
  const Snapshot before = desk.Snap();
  desk.DoAll({"type 999", "up"});  // front spoiler: red, hex of 1024
  const Snapshot after = desk.Snap();
  ASSERT_EQ(after.colours[23], kRed);
  desk.Do("click 4");
  desk.Do("undo");
  EXPECT_EQ(desk.Snap(), before);
  EXPECT_EQ(desk.session.RedoCount(), 1u);
  desk.Do("click 4");
  desk.Do("redo");
  EXPECT_EQ(desk.Snap(), after);
}

TEST(EditHistoryUndo, LeavesTheSelectionAfterACommentStep) {
  Desk desk;
  desk.DoAll({"click 5", "memo one", "memo one two", "click 7"});
  desk.Do("undo");
  EXPECT_EQ(desk.window.MemoText(), "a\r\na\r\n");
  EXPECT_EQ(desk.editor.CurrentField(), 7);
  desk.Do("redo");
  EXPECT_EQ(desk.window.MemoText(), "one two");
  EXPECT_EQ(desk.editor.CurrentField(), 7);
}

TEST(EditHistoryUndo, SelectsTheFieldSelectedBeforeAMultiFieldStep) {
  Desk desk;
  desk.DoAll({"click 0", "type 45", "click 12", "type 1800", "memo changed", "click 9"});
  const Snapshot before = desk.Snap();
  desk.Do("revert-all");
  const Snapshot reverted = desk.Snap();
  EXPECT_EQ(desk.editor.CurrentField(), 9);
  desk.Do("click 2");
  desk.Do("undo");
  EXPECT_EQ(desk.Snap(), before);
  desk.Do("click 2");
  desk.Do("redo");
  EXPECT_EQ(desk.Snap(), reverted);
}

TEST(EditHistoryUndo, ANewChangeDropsWhatRedoWouldHaveMadeAndUndoRecordsNothing) {
  Desk desk;
  desk.DoAll({"click 0", "type 45", "click 1", "type 40", "undo", "undo"});
  EXPECT_EQ(desk.session.UndoCount(), 0u);
  EXPECT_EQ(desk.session.RedoCount(), 2u);
  desk.DoAll({"click 2", "type 31"});
  EXPECT_EQ(desk.session.UndoCount(), 1u);
  EXPECT_EQ(desk.session.RedoCount(), 0u);
  desk.Do("redo");
  EXPECT_EQ(desk.window.FieldText(0), "50");
  EXPECT_EQ(desk.window.FieldText(1), "50");
}

TEST(EditHistoryUndo, KeepsAThousandSteps) {
  Desk desk;
  for (int k = 1; k <= 1100; ++k) desk.DoAll({"click 26", "type " + std::to_string(k)});
  EXPECT_EQ(desk.session.UndoCount(), 1000u);
  for (int k = 0; k < 1000; ++k) desk.Do("undo");
  EXPECT_EQ(desk.window.FieldText(26), "100");
  EXPECT_EQ(desk.session.UndoCount(), 0u);
}

TEST(OpenedValues, AreTheTextsAfterStartUpAndTheLastCompletedOpenOrSave) {
  Desk desk;
  EXPECT_TRUE(desk.Changed().empty());
  desk.DoAll({"click 0", "type 45", "memo saved"});
  EXPECT_EQ(desk.Changed(), std::vector<int>{0});
  EXPECT_TRUE(desk.session.MemoChanged());

  // A save keeps the history and makes the saved texts the opened ones.
  const std::string saved = desk.SaveAs("savedup");
  EXPECT_TRUE(desk.Changed().empty());
  EXPECT_FALSE(desk.session.MemoChanged());
  EXPECT_EQ(desk.session.OpenedText(0), "45");
  EXPECT_EQ(desk.session.UndoCount(), 2u);

  // A refused save and a failed open leave both as they were.
  desk.DoAll({"click 1", "type 44"});
  desk.dialog.answers.push_back(desk.folder.File("notes.txt"));
  desk.session.Save();
  desk.toolkit.answers.push_back(true);  // to lose the change not saved
  desk.Open(desk.folder.File("missing.stg"));
  EXPECT_EQ(desk.toolkit.messages.back(), kOpenError);
  EXPECT_EQ(desk.Changed(), std::vector<int>{1});
  EXPECT_EQ(desk.session.OpenedText(1), "50");
  EXPECT_EQ(desk.session.UndoCount(), 3u);

  // A cancelled open too.
  desk.dialog.answers.push_back(std::nullopt);
  desk.session.Open();
  EXPECT_EQ(desk.Changed(), std::vector<int>{1});

  // A completed open starts afresh.
  desk.toolkit.answers.push_back(true);
  desk.Open(saved);
  EXPECT_TRUE(desk.Changed().empty());
  EXPECT_EQ(desk.session.UndoCount(), 0u);
  EXPECT_EQ(desk.session.RedoCount(), 0u);
  EXPECT_EQ(desk.session.OpenedMemo(), "saved");
}

TEST(Revert, PutsOneMarkedFieldBackThroughTheEditBox) {
  Desk desk;
  desk.DoAll({"click 23", "type 999", "click 4"});
  const std::size_t steps = desk.session.UndoCount();
  desk.Do("revert 5");  // not marked: nothing at all
  EXPECT_EQ(desk.editor.CurrentField(), 4);
  EXPECT_EQ(desk.session.UndoCount(), steps);

  desk.Do("revert 23");
  EXPECT_EQ(desk.window.FieldText(23), "350");
  EXPECT_EQ(desk.window.FieldColour(23), kWhite);
  EXPECT_EQ(desk.window.InputText(), "350");
  EXPECT_EQ(desk.window.ViewText(), " 00 00 01 5E");
  EXPECT_EQ(desk.editor.CurrentField(), 23);
  EXPECT_FALSE(desk.session.FieldChanged(23));
  EXPECT_EQ(desk.session.UndoCount(), steps + 1);
}

TEST(Revert, AllPutsEveryMarkedFieldAndTheCommentBackInOneStep) {
  Desk desk;
  const Snapshot start = desk.Snap();
  desk.DoAll({"click 0", "type 45", "click 30", "type 3", "memo gone", "click 12", "type 1805", "click 6"});
  desk.Do("revert-all");
  Snapshot expected = start;
  expected.current = 6;
  expected.input = "0";
  // The last box put back was the 2-byte field 30, also "0": the click on
  // field 6 changes no edit box text, so the hex view stays as field 30
  // left it, as it would after the same clicks by hand.
  expected.view = " 00 00";
  expected.part = desk.editor.Constants().FieldLabel(6);
  const Snapshot reverted = desk.Snap();
  EXPECT_EQ(reverted.texts, expected.texts);
  EXPECT_EQ(reverted.colours, expected.colours);
  EXPECT_EQ(reverted.memo, expected.memo);
  EXPECT_EQ(reverted.input, expected.input);
  EXPECT_EQ(reverted.view, expected.view);
  EXPECT_EQ(reverted.part, expected.part);
  EXPECT_EQ(reverted.current, expected.current);
  EXPECT_FALSE(desk.session.AnyChanged());
  EXPECT_EQ(desk.session.UndoCount(), 5u);
}

TEST(Comparison, MarksEveryBoxThatDiffersFromTheOtherSetupAndFollowsEdits) {
  Desk desk;
  desk.DoAll({"click 5", "type -250", "click 26", "type 2000", "memo other"});
  const std::string other = desk.SaveAs("othersu");
  const std::string otherBytes = ReadBytes(other);
  desk.DoAll({"click 5", "type -270", "click 26", "type 2200", "memo this"});
  desk.Open(desk.SaveAs("thisone"));
  desk.toolkit.messages.clear();
  desk.dialog.shown.clear();
  const std::string proposed = desk.editor.FileName();

  desk.Compare(other);
  ASSERT_TRUE(desk.session.Compared().has_value());
  EXPECT_EQ(desk.session.Compared()->file, other);
  EXPECT_EQ(desk.session.Compared()->memo, "other");
  EXPECT_EQ(desk.session.Compared()->texts[5], "-250");
  std::vector<int> differing;
  for (int i = 0; i < kFieldCount; ++i) {
    if (desk.session.FieldDiffers(i)) differing.push_back(i);
  }
  EXPECT_EQ(differing, (std::vector<int>{5, 26}));
  EXPECT_TRUE(desk.session.MemoDiffers());
  // The open dialog under its own caption; what "&Save as" proposes stays.
  ASSERT_EQ(desk.dialog.shown.size(), 1u);
  EXPECT_EQ(desk.dialog.shown[0], (FileRequest{"Compare With", kSetupFilter, proposed, FileRequest::Action::Open,
                                               FileRequest::Target::File}));
  EXPECT_EQ(desk.editor.FileName(), proposed);
  EXPECT_TRUE(desk.toolkit.messages.empty());
  // The next open asks under the dialog's own caption again.
  desk.dialog.answers.push_back(std::nullopt);
  desk.session.Open();
  ASSERT_EQ(desk.dialog.shown.size(), 2u);
  EXPECT_EQ(desk.dialog.shown[1].title, "");
  EXPECT_EQ(desk.dialog.shown[1].start, proposed);

  desk.DoAll({"click 26", "type 2000"});
  EXPECT_FALSE(desk.session.FieldDiffers(26));
  EXPECT_TRUE(desk.session.FieldChanged(26));
  EXPECT_EQ(ReadBytes(other), otherBytes);  // read, never written

  desk.session.StopComparing();
  EXPECT_FALSE(desk.session.Compared().has_value());
  EXPECT_FALSE(desk.session.FieldDiffers(5));
  EXPECT_FALSE(desk.session.MemoDiffers());
}

TEST(Comparison, WithItselfMarksNothing) {
  Desk desk;
  const std::string path = desk.SaveAs("itself1");
  desk.Open(path);
  desk.Compare(path);
  ASSERT_TRUE(desk.session.Compared().has_value());
  for (int i = 0; i < kFieldCount; ++i) EXPECT_FALSE(desk.session.FieldDiffers(i)) << "field " << i;
  EXPECT_FALSE(desk.session.MemoDiffers());
}

TEST(Comparison, TheSessionHandsOutTheBoxesComparedAsNumbers) {
  Desk desk;
  EXPECT_FALSE(desk.session.Comparison().has_value());
  desk.DoAll({"click 5", "type -250", "memo same"});
  desk.Compare(desk.SaveAs("numbers"));
  desk.DoAll({"click 5", "type -270", "click 12", "type 1800"});

  const std::optional<SetupComparison> comparison = desk.session.Comparison();
  ASSERT_TRUE(comparison.has_value());
  const ParameterComparison& camber = comparison->parameters[5];
  EXPECT_EQ(camber.thisValue, -270);
  EXPECT_EQ(camber.otherValue, -250);
  EXPECT_EQ(DifferenceText(camber), "+20");  // other minus this
  EXPECT_EQ(RealDifferenceText(camber), "+0.20");
  for (int i = 0; i < kFieldCount; ++i) {
    EXPECT_EQ(comparison->parameters[static_cast<std::size_t>(i)].differs, desk.session.FieldDiffers(i)) << i;
    // One box's row, as the Differences window renews it while the user types.
    EXPECT_EQ(desk.session.ComparedParameter(i), comparison->parameters[static_cast<std::size_t>(i)]) << i;
  }
  EXPECT_TRUE(comparison->parameters[12].differs);
  EXPECT_FALSE(comparison->commentsDiffer);
  desk.Do("memo changed");
  EXPECT_TRUE(desk.session.Comparison()->commentsDiffer);

  desk.session.StopComparing();
  EXPECT_FALSE(desk.session.Comparison().has_value());
  EXPECT_FALSE(desk.session.ComparedParameter(5).has_value());
}

TEST(Comparison, WithAnUnreadableFileShowsTheOpenErrorAndChangesNothing) {
  Desk desk;
  desk.Compare(desk.SaveAs("firstsu"));
  const Snapshot before = desk.Snap();
  desk.toolkit.messages.clear();
  desk.Compare(desk.folder.File("missing.stg"));
  EXPECT_EQ(desk.toolkit.messages, std::vector<Notice>{kOpenError});
  EXPECT_EQ(desk.Snap(), before);
  ASSERT_TRUE(desk.session.Compared().has_value());
  EXPECT_EQ(desk.session.Compared()->file, desk.folder.File("setups/firstsu.stg"));

  desk.toolkit.messages.clear();
  desk.dialog.answers.push_back(std::nullopt);
  desk.session.CompareWith();  // cancelled
  EXPECT_TRUE(desk.toolkit.messages.empty());
  EXPECT_TRUE(desk.session.Compared().has_value());
}

TEST(Comparison, WithASetupsContentMarksAsWithItsFile) {
  Desk desk;
  desk.DoAll({"click 5", "type -250", "click 26", "type 2000", "memo kept"});
  const std::string other = desk.SaveAs("keptone");
  auto content = DecodeSetup(ReadBytes(other));
  ASSERT_TRUE(content);
  desk.DoAll({"click 5", "type -270", "memo this"});
  desk.Compare(other);
  const std::optional<SetupComparison> fromFile = desk.session.Comparison();
  std::vector<int> differing;
  for (int i = 0; i < kFieldCount; ++i) {
    if (desk.session.FieldDiffers(i)) differing.push_back(i);
  }
  ASSERT_EQ(differing, std::vector<int>{5});
  desk.session.StopComparing();
  const std::size_t steps = desk.session.UndoCount();
  desk.session.TakeMarkChanges();

  desk.session.CompareWithSetup(*content, "a kept version");
  ASSERT_TRUE(desk.session.Compared().has_value());
  EXPECT_EQ(desk.session.Compared()->file, "a kept version");
  for (int i = 0; i < kFieldCount; ++i) {
    EXPECT_EQ(desk.session.FieldDiffers(i), i == 5) << "field " << i;
    EXPECT_EQ(desk.session.Comparison()->parameters[static_cast<std::size_t>(i)].otherValue,
              fromFile->parameters[static_cast<std::size_t>(i)].otherValue)
        << "field " << i;
  }
  EXPECT_TRUE(desk.session.MemoDiffers());
  EXPECT_TRUE(desk.session.TakeMarkChanges().comparison);
  EXPECT_EQ(desk.session.UndoCount(), steps);  // no edit
}

TEST(SetupPath, IsTheFileLastOpenedOrSavedAndStaysAfterAFailure) {
  Desk desk;
  EXPECT_EQ(desk.session.SetupPath(), "");
  const std::string first = desk.SaveAs("firstpa");
  EXPECT_EQ(desk.session.SetupPath(), first);
  const std::string second = desk.SaveAs("second");
  desk.Open(first);
  EXPECT_EQ(desk.session.SetupPath(), first);

  desk.dialog.answers.push_back(desk.folder.File("notes.txt"));
  desk.session.Save();  // refused
  desk.Open(desk.folder.File("missing.stg"));
  desk.Compare(second);
  EXPECT_EQ(desk.session.SetupPath(), first);
  desk.session.OpenPath(second);
  EXPECT_EQ(desk.session.SetupPath(), second);
}

TEST(FieldMarks, TooltipAndDescriptionGiveTheOpenedAndComparedValues) {
  Desk desk;
  desk.DoAll({"click 5", "type -250"});
  desk.Compare(desk.SaveAs("comparo"));
  desk.DoAll({"click 5", "type -230"});
  const std::string tip = desk.session.Tooltip(5);
  EXPECT_NE(tip.find("\nOpened value: -250 (real -2.50)\nChanged by: +20 (real +0.20)"), std::string::npos) << tip;
  EXPECT_NE(tip.find("\nCompared value: -250 (real -2.50)\nDifference: -20 (real -0.20)"), std::string::npos)
      << tip;
  EXPECT_EQ(desk.session.Description(5), "Value -230, white; opened value -250; compared value -250");
  EXPECT_EQ(desk.session.Description(0), "Value 50, white");
  EXPECT_EQ(desk.session.Tooltip(0).find("Opened value"), std::string::npos);
}

TEST(FieldMarks, TellTheViewWhichBoxesToRenew) {
  Desk desk;
  (void)desk.session.TakeMarkChanges();
  desk.DoAll({"click 3", "type 45"});
  MarkChanges changes = desk.session.TakeMarkChanges();
  EXPECT_EQ(changes.marks.count(), 1u);
  EXPECT_TRUE(changes.marks.test(3));
  EXPECT_FALSE(changes.comparison);
  desk.Compare(desk.SaveAs("renewme"));
  changes = desk.session.TakeMarkChanges();
  EXPECT_TRUE(changes.comparison);
}

// The texts the history covers: the 33 field boxes and the comment.
std::vector<std::string> Texts(const WindowState& window) {
  std::vector<std::string> texts;
  for (int i = 0; i < kFieldCount; ++i) texts.push_back(window.FieldText(i));
  texts.push_back(window.MemoText());
  return texts;
}

TEST(EditHistoryRandom, UndoingEveryStepGivesTheStartAndRedoingThemTheEnd) {
  const std::vector<std::string> typed = {"", "-", "7", "45", "-270", "1805", "99999999999", "12a3", "-0", "65536"};
  for (unsigned seed = 1; seed <= 8; ++seed) {
    std::mt19937 random(seed);
    auto below = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    Desk desk;
    const std::vector<std::string> start = Texts(desk.window);
    for (int k = 0; k < 400; ++k) {
      switch (below(10)) {
        case 0: desk.Do("click " + std::to_string(below(kFieldCount))); break;
        case 1: case 2: desk.Do("type " + typed[below(typed.size())]); break;
        case 3: desk.Do(below(2) ? "up" : "down"); break;
        case 4: desk.Do("memo " + std::string(below(3), 'm')); break;
        case 5: desk.Do(below(2) ? "track Bristol" : "track Atlanta"); break;
        case 6: desk.Do("revert " + std::to_string(below(kFieldCount))); break;
        case 7: desk.Do("revert-all"); break;
        case 8: desk.Do("undo"); break;
        default: desk.Do("redo"); break;
      }
      for (int i = 0; i < kFieldCount; ++i) {
        ASSERT_EQ(desk.session.FieldChanged(i), desk.window.FieldText(i) != desk.session.OpenedText(i))
            << "seed " << seed << ", action " << k << ", field " << i;
      }
      ASSERT_EQ(desk.session.MemoChanged(), desk.window.MemoText() != desk.session.OpenedMemo());
    }
    while (desk.session.RedoCount() > 0) desk.Do("redo");
    const std::vector<std::string> latest = Texts(desk.window);
    const std::size_t steps = desk.session.UndoCount();
    while (desk.session.UndoCount() > 0) desk.Do("undo");
    EXPECT_EQ(Texts(desk.window), start) << "seed " << seed;
    EXPECT_EQ(desk.session.RedoCount(), steps);
    while (desk.session.RedoCount() > 0) desk.Do("redo");
    EXPECT_EQ(Texts(desk.window), latest) << "seed " << seed;
  }
}

}  // namespace
}  // namespace gridvane::testing
