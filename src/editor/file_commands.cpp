// The "&File" menu, the track box's notifications and recognising the track
// from the path of an opened file.

#include <array>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/number_text.h"
#include "common/translation.h"
#include "editor/editor.h"
#include "editor/file_messages.h"
#include "model/track_lookup.h"
#include "setupfile/file_layout.h"
#include "setupfile/setup_file.h"

namespace gridvane {

FileRequest Editor::SetupFileRequest(FileRequest::Action action, std::string_view title) const {
  return FileRequest{std::string(title), Tr("FileMessages", kSetupFilter), fileName_, action, FileRequest::Target::File};
}

void Editor::mnuOpen_Click() {
  const std::optional<std::string> path = ChooseSetupToOpen();
  if (!path) return;  // cancelled: nothing is read or validated
  // The rest is what an open from the command line or a drop does.
  OpenPath(*path);
}

std::optional<std::string> Editor::ChooseSetupToOpen() {
  if (ended_) return std::nullopt;
  try {
    return dialog_.Ask(SetupFileRequest(FileRequest::Action::Open));
  } catch (const std::exception& failure) {
    ReportUnexpected(failure.what());
    return std::nullopt;
  }
}

void Editor::OpenPath(const std::string& path) {
  if (ended_) return;
  try {
    // TrackTest reads the path from here, and "&Save as" proposes it.
    fileName_ = path;
    if (ReadIntoWindow(path)) {
      TrackTest();
      if (ended_) return;
    }
    TotalValidCheck();
  } catch (const std::exception& failure) {
    // What the command did so far stays done.
    ReportUnexpected(failure.what());
  }
}

void Editor::mnuSave_Click() {
  if (ended_) return;
  std::optional<std::string> path;
  try {
    path = dialog_.Ask(SetupFileRequest(FileRequest::Action::Save));
  } catch (const std::exception& failure) {
    ReportUnexpected(failure.what());
    return;
  }
  if (!path) return;  // cancelled: nothing is written or validated
  // The rest is what a save without the dialog does.
  SavePath(*path);
}

void Editor::SavePath(const std::string& path) {
  if (ended_) return;
  try {
    // Proposed next time, even when the save is refused or fails.
    fileName_ = path;
    if (!MayReplace(path)) return;  // No: nothing is written or validated, as after a cancel
    WriteFromWindow(path);
    // Also after a refused or failed save.
    TotalValidCheck();
  } catch (const std::exception& failure) {
    // What the command did so far stays done.
    ReportUnexpected(failure.what());
  }
}

void Editor::mnuExit_Click() {
  if (ended_) return;
  EndProgram();
}

bool Editor::ReadIntoWindow(const std::string& path) {
  FileStamp stamp;
  auto content = OpenFile(Files(), path, &stamp);
  if (!content) {
    // A read that fails changes nothing in the window, nor what is remembered.
    ShowMessage(OpenFailureNotice(content.error()));
    return false;
  }
  recorder_->Record(path, stamp.bytes, VersionSource::Opened);
  watch_.Remember(path, std::move(stamp));
  ShowSetup(*content);
  ++completedOpens_;
  return true;
}

void Editor::ShowSetup(const SetupContent& content) {
  for (const FieldSlot& slot : kFileLayout) {
    window_.SetFieldText(slot.field, NumberText(content.values[static_cast<std::size_t>(slot.field)]));
  }
  window_.SetMemoText(content.comment);
}

void Editor::WriteFromWindow(const std::string& path) {
  std::array<std::string, kFieldCount> texts;
  for (int i = 0; i < kFieldCount; ++i) texts[static_cast<std::size_t>(i)] = window_.FieldText(i);
  FileStamp written;
  if (auto failure = SaveFile(Files(), path, texts, window_.MemoText(), &written)) {
    ShowMessage(SaveFailureNotice(*failure));
    return;
  }
  ++completedSaves_;
  // What this save wrote, not what the file holds a moment later: another
  // program saving it at the same time is a change to notice, not ours.
  recorder_->Record(path, written.bytes, VersionSource::Saved);
  watch_.Remember(path, std::move(written));
}

void Editor::TrackTest() {
  try {
    const int k = TrackFromPath(catalogue_, fileName_);
    if (k >= 1 && k <= kTrackCount) {
      // Runs cmbTrack_Change, and with it a full validation, when the track
      // box held another name.
      const std::string name(catalogue_.TrackName(k));
      window_.SetTrackText(name);
    }
    if (k == 0) {
      ShowMessage(UnknownTrackNotice());
    }
  } catch (const std::exception& failure) {
    ShowMessage(TrackTestErrorNotice(failure.what()));
    EndProgram();
  }
}

void Editor::cmbTrack_Change() {
  if (ended_) return;
  TotalValidCheck();
}

void Editor::cmbTrack_Click() {
  if (ended_) return;
  TotalValidCheck();
}

void Editor::cmbTrack_Scroll() {
  if (ended_) return;
  TotalValidCheck();
}

}  // namespace gridvane
