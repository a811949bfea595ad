#pragma once
// The editor as the user works it: every user action enters here, so that
// the session can remember the texts as opened (the baseline), keep the
// undo history, set another setup beside this one and tell a view which
// markers to renew. Undo, redo and the reverts work through the same
// editing path as the user: a click on a box, then the edit box receiving
// the text.
// The session owns the window state and the editor: a front (the Qt window,
// the scripted driver, a test) makes one session on its platform and reads
// the window state from it.

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/expected.h"
#include "editor/compared_texts.h"
#include "editor/edit_history.h"
#include "editor/editor.h"
#include "editor/field_marks.h"
#include "editor/platform.h"
#include "validation/setup_comparison.h"
#include "editor/version_recorder.h"
#include "editor/window_state.h"
#include "setupfile/file_system.h"
#include "setupfile/setup_codec.h"
#include "setupfile/setup_content.h"

namespace gridvane {

// What a view must renew besides what the window state reports.
struct MarkChanges {
  std::bitset<kTextTargets> marks;  // a box's markers, tooltip and description; kMemoTarget the comments box
  bool comparison = false;          // a comparison began, ended or was replaced

  bool Any() const { return marks.any() || comparison; }
};

class EditSession {
 public:
  // The designed window state and its editor, on the given platform,
  // keeping no history.
  EditSession(Toolkit& toolkit, FileDialog& dialog, FileSystem& files);
  // The same, handing every version of a setup the session sees to
  // `recorder`: the file as each open read it ("opened"), as each
  // successful save wrote it ("saved"), and as another program rewrote the
  // remembered file once that is noticed ("changed"). The recorder must
  // outlive the session.
  EditSession(Toolkit& toolkit, FileDialog& dialog, FileSystem& files, VersionRecorder& recorder);
  EditSession(const EditSession&) = delete;
  EditSession& operator=(const EditSession&) = delete;

  // The window state a view shows, and the editor beneath the session, for
  // a front to read; what the user does goes through the actions below.
  WindowState& Window() { return window_; }
  const WindowState& Window() const { return window_; }
  Editor& Core() { return editor_; }
  const Editor& Core() const { return editor_; }

  // The load notification; the texts after it are the first baseline.
  void Start();

  // What the user does in the window.
  void ClickField(std::int16_t index);
  void TypeInput(std::string_view text);  // the edit box now holds `text`
  void PressUp();
  void PressDown();
  void EditMemo(std::string_view text);   // the comments box now holds `text`
  void TypeTrack(std::string_view text);  // the track box now holds `text`
  void PickTrack(std::string_view name);
  void ScrollTrack();
  // "&Open": once its dialog has chosen a file, asks MayLoseChanges first.
  void Open();
  // Opens `path` as "&Open" does once its dialog has answered, asking
  // nothing: a front asks MayLoseChanges first where the user chose it.
  void OpenPath(const std::string& path);
  // Before another setup replaces the boxes: true when they hold no changes
  // not saved, or the user agrees to lose them (UnsavedChangesQuestion).
  bool MayLoseChanges();
  void Save();
  // The window becomes active again. A reload it leads to (asked first,
  // saying that the changes not saved would be lost) gives new opened
  // values as an open does, but is one step of the undo history: Undo
  // puts back the boxes it replaced.
  void Activate();
  // File > Exit and closing the window. With changes not saved it first
  // asks whether to save them (CloseQuestion): Save writes the setup file
  // as "&Save as" would write it, through the save dialog when the setup
  // has no file yet; Discard ends without saving; Cancel, and a save that
  // is cancelled, refused or fails, keep the program running. With nothing
  // changed it ends at once.
  void Exit();
  void Undo();
  void Redo();
  void Revert(int field);  // "Revert to Opened Value" on that box; nothing when it is not marked
  void RevertAll();
  // Puts a setup's values and comment (an imported one, a kept version)
  // into the boxes as one step of the undo history, each value through the
  // edit box as typing puts it there, so that it is checked and coloured
  // alike. The track, the opened values and the files stay as they are:
  // nothing is written until "Save as".
  void PutSetup(const SetupContent& setup);
  void CompareWith();
  // Sets another setup beside this one as "Compare With" does, from its
  // content (a kept version) shown under `name`; nothing is read.
  void CompareWithSetup(const SetupContent& setup, std::string name);
  void StopComparing();

  // The setup file last opened or saved, whose versions a history shows;
  // empty until one is. A failed open or save leaves it as it was.
  const std::string& SetupPath() const { return setupPath_; }
  // The setup the boxes hold, as a save to SetupPath would write it and an
  // open would read it back: its name field that file's (none before one
  // is opened or saved). Fails as that save would on a comment the file
  // cannot hold. What an export, a copy or a print of the window shows.
  Expected<SetupContent, SetupError> SetupInBoxes() const;

  // The baseline and the marks.
  const std::string& OpenedText(int field) const { return baseline_.at(Target(field)); }
  const std::string& OpenedMemo() const { return baseline_[kMemoTarget]; }
  bool FieldChanged(int field) const { return changed_.test(Target(field)); }
  bool MemoChanged() const { return changed_.test(kMemoTarget); }
  bool AnyChanged() const { return changed_.any(); }
  // Whether the box's text differs from the compared setup's (false when
  // not comparing).
  bool FieldDiffers(int field) const { return differs_.test(Target(field)); }
  bool MemoDiffers() const { return differs_.test(kMemoTarget); }
  const std::optional<ComparedTexts>& Compared() const { return compared_; }
  // The boxes and the comments box compared with the compared setup as they
  // now stand (a parameter differs when FieldDiffers does); nothing when not
  // comparing. Every view of the differences reads this one.
  std::optional<SetupComparison> Comparison() const;
  // One parameter of Comparison(), for a view that renews the row of one
  // box; nothing when not comparing.
  std::optional<ParameterComparison> ComparedParameter(int field) const;
  FieldMarks Marks(int field) const;
  std::string Tooltip(int field) const;
  std::string Description(int field) const;

  std::size_t UndoCount() const { return history_.UndoCount(); }
  std::size_t RedoCount() const { return history_.RedoCount(); }

  // Returns which markers changed since the previous call and starts afresh.
  MarkChanges TakeMarkChanges();

 private:
  static std::size_t Target(int field) {
    return field < 0 || field >= kFieldCount ? SIZE_MAX : static_cast<std::size_t>(field);
  }
  const std::string& TextOf(int target) const;
  // Runs one user action and records what it changed as a step of `run`.
  // Any action outside a run ends the open run, even one changing nothing.
  void Act(EditRun run, const std::function<void()>& action);
  // The texts that changed since the last look, with the known texts and
  // the marks brought up to date.
  EditStep CollectChanges();
  void RenewMarks(int target);
  // Opens, saves: a completed open starts a new history, and a completed
  // open or save makes the texts as they now stand the baseline.
  void FileCommand(const std::function<void()>& command);
  void TakeBaseline();
  // Asks whether to save the changes before the program ends; true when it
  // may end (saved or discarded).
  bool SavedOrDiscarded();
  // The click and the edit box receiving `text`, as a user would.
  void PutBack(int field, const std::string& text);
  // Puts back every box and the comment whose text differs from `texts`,
  // then selects again the box that was selected.
  void PutTexts(const std::array<std::string, kTextTargets>& texts);
  void Replay(const EditStep& step, bool backwards);
  // Sets `setup` beside this one and renews every mark.
  void SetCompared(ComparedTexts setup);

  WindowState window_;
  Editor editor_;  // after the window state, which it binds to and must not outlive
  Toolkit& toolkit_;
  FileDialog& dialog_;
  FileSystem& files_;
  EditHistory history_;
  std::array<std::string, kTextTargets> baseline_;
  std::array<std::string, kTextTargets> known_;  // the texts as of the last action
  std::bitset<kTextTargets> changed_;
  std::bitset<kTextTargets> differs_;
  std::optional<ComparedTexts> compared_;
  std::string setupPath_;
  MarkChanges markChanges_;
};

}  // namespace gridvane
