/*
 * Builds the editor, ties it to the window state and provides what its handlers share: messages,
 * questions, file access and the end of the program. The constructors all lead to the one without
 * files, which binds the change handlers; the longer ones then put in the file system and the
 * recorder. Once ended_ is set, loading, reporting an unexpected error and ending again do
 * nothing.
 */
#include "editor/editor.h"

#include <stdexcept>

#include "editor/file_messages.h"
#include "editor/null_version_recorder.h"

namespace gridvane {
namespace {

// The recorder of every editor that keeps no history; it holds nothing.
VersionRecorder& NoHistory() {
  // Made on the first call and shared, so the address an editor keeps stays valid after its
  // constructor returns.
  static NullVersionRecorder none;
  return none;
}

}  // namespace

Editor::Editor(WindowState& window, Toolkit& toolkit, FileDialog& dialog, FileSystem& files, VersionRecorder& recorder)
    : Editor(window, toolkit, dialog) {
  files_ = &files;
  recorder_ = &recorder;
}

Editor::Editor(WindowState& window, Toolkit& toolkit, FileDialog& dialog, FileSystem& files)
    : Editor(window, toolkit, dialog, files, NoHistory()) {}

Editor::Editor(WindowState& window, Toolkit& toolkit, FileDialog& dialog)
    : window_(window), toolkit_(toolkit), dialog_(dialog), files_(nullptr), recorder_(&NoHistory()) {
  // Both handlers capture this, so the editor must stay at one address and unbind them before it
  // goes, as the destructor does.
  window_.OnInputChange([this] { txtInput_Change(); });
  window_.OnTrackChange([this] { cmbTrack_Change(); });
}

FileSystem& Editor::Files() const {
  if (files_ == nullptr) throw std::logic_error("this editor reads and writes no files");
  return *files_;
}

Editor::~Editor() {
  window_.OnInputChange(nullptr);
  window_.OnTrackChange(nullptr);
}

void Editor::Form_Load() {
  if (ended_) return;
  // Top first, then left: the window is placed before it is first shown.
  toolkit_.SetWindowTop(10);
  toolkit_.SetWindowLeft(10);
  InitConst(catalogue_, currentField_);
  TotalValidCheck();
}

void Editor::ShowMessage(Notice notice) {
  if (notice.title.empty()) notice.title = kApplicationTitle;
  toolkit_.ShowMessage(notice);
}

void Editor::ReportUnexpected(std::string_view description) {
  if (ended_) return;
  ShowMessage(UnexpectedErrorNotice(description));
}

bool Editor::AskYesNo(Notice question) {
  if (question.title.empty()) question.title = kApplicationTitle;
  return toolkit_.AskYesNo(question);
}

void Editor::EndProgram() {
  if (ended_) return;
  // Set before the toolkit is called, so anything that runs during that call already sees the
  // editor as ended.
  ended_ = true;
  toolkit_.EndProgram();
}

}  // namespace gridvane
