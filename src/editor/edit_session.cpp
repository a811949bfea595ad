#include "editor/edit_session.h"

#include <exception>
#include <utility>

#include "common/translation.h"
#include "editor/field_tooltip.h"
#include "common/utf8_path.h"
#include "editor/file_messages.h"
#include "setupfile/save_path.h"

namespace gridvane {

EditSession::EditSession(Toolkit& toolkit, FileDialog& dialog, FileSystem& files)
    : window_(), editor_(window_, toolkit, dialog, files), toolkit_(toolkit), dialog_(dialog), files_(files) {}

EditSession::EditSession(Toolkit& toolkit, FileDialog& dialog, FileSystem& files, VersionRecorder& recorder)
    : window_(),
      editor_(window_, toolkit, dialog, files, recorder),
      toolkit_(toolkit),
      dialog_(dialog),
      files_(files) {}

void EditSession::Start() {
  editor_.Form_Load();
  for (int t = 0; t < kTextTargets; ++t) known_[static_cast<std::size_t>(t)] = TextOf(t);
  TakeBaseline();
}

const std::string& EditSession::TextOf(int target) const {
  return target == kMemoTarget ? window_.MemoText() : window_.FieldText(target);
}

void EditSession::ClickField(std::int16_t index) {
  Act(EditRun{}, [&] { editor_.txtF_Click(index); });
}

void EditSession::TypeInput(std::string_view text) {
  Act(EditRun::Field(editor_.CurrentField()), [&] { window_.SetInputText(text); });
}

void EditSession::PressUp() {
  Act(EditRun::Field(editor_.CurrentField()), [&] { editor_.cmdUp_Click(); });
}

void EditSession::PressDown() {
  Act(EditRun::Field(editor_.CurrentField()), [&] { editor_.cmdDown_Click(); });
}

void EditSession::EditMemo(std::string_view text) {
  Act(EditRun::Memo(), [&] { window_.SetMemoText(text); });
}

void EditSession::TypeTrack(std::string_view text) {
  Act(EditRun{}, [&] { window_.SetTrackText(text); });
}

void EditSession::PickTrack(std::string_view name) {
  Act(EditRun{}, [&] {
    window_.PickTrack(name);
    editor_.cmbTrack_Click();
  });
}

void EditSession::ScrollTrack() {
  Act(EditRun{}, [&] { editor_.cmbTrack_Scroll(); });
}

void EditSession::Open() {
  if (editor_.Ended()) return;
  history_.EndRun();
  const std::optional<std::string> path = editor_.ChooseSetupToOpen();
  if (!path || !MayLoseChanges()) return;  // nothing is read or validated
  OpenPath(*path);
}

bool EditSession::MayLoseChanges() {
  if (editor_.Ended()) return false;
  return !AnyChanged() || toolkit_.AskYesNo(UnsavedChangesQuestion());
}

void EditSession::OpenPath(const std::string& path) {
  FileCommand([&] { editor_.OpenPath(path); });
}

void EditSession::Save() {
  FileCommand([&] { editor_.mnuSave_Click(); });
}

void EditSession::Activate() {
  if (editor_.Ended()) return;
  const long opens = editor_.CompletedOpens();
  const int selectedBefore = editor_.CurrentField();
  editor_.WindowActivated(AnyChanged());
  EditStep step = CollectChanges();
  const bool reloaded = editor_.CompletedOpens() != opens;
  // Usually nothing changed, and a run of typing goes on across the visit
  // to another program.
  if (step.changes.empty() && !reloaded) return;
  step.selectedBefore = selectedBefore;
  step.selectedAfter = editor_.CurrentField();
  history_.EndRun();
  // A reload is one step, as an import is: Undo brings back the boxes it
  // replaced, then the steps before it.
  history_.Record(std::move(step), EditRun{});
  if (reloaded) {
    // New opened values, as after "&Open".
    TakeBaseline();
    setupPath_ = editor_.FileName();
  }
}

void EditSession::Exit() {
  if (editor_.Ended()) return;
  history_.EndRun();
  if (AnyChanged() && !SavedOrDiscarded()) return;
  editor_.mnuExit_Click();
}

bool EditSession::SavedOrDiscarded() {
  const std::string fileName = setupPath_.empty() ? std::string() : Utf8FromPath(PathFromUtf8(setupPath_).filename());
  switch (toolkit_.AskSaveDiscardCancel(CloseQuestion(fileName))) {
    case Answer::Discard: return true;
    case Answer::Save: break;
    case Answer::Yes:
    case Answer::No:
    case Answer::Cancel: return false;
  }
  const long saves = editor_.CompletedSaves();
  if (setupPath_.empty()) {
    Save();
  } else {
    // Copied: a completed save sets the path anew.
    const std::string path = setupPath_;
    FileCommand([&] { editor_.SavePath(path); });
  }
  return editor_.CompletedSaves() != saves;
}

void EditSession::Act(EditRun run, const std::function<void()>& action) {
  if (editor_.Ended()) return;
  if (run.kind == EditRun::Kind::None) history_.EndRun();
  const int selectedBefore = editor_.CurrentField();
  action();
  EditStep step = CollectChanges();
  step.selectedBefore = selectedBefore;
  step.selectedAfter = editor_.CurrentField();
  // A run's action that also changed another text is a step of its own.
  const int runTarget = run.kind == EditRun::Kind::Memo ? kMemoTarget : run.field;
  if (step.changes.size() > 1 || (step.changes.size() == 1 && step.changes.front().target != runTarget)) {
    run = EditRun{};
  }
  history_.Record(std::move(step), run);
}

EditStep EditSession::CollectChanges() {
  EditStep step;
  for (int t = 0; t < kTextTargets; ++t) {
    const std::string& now = TextOf(t);
    std::string& known = known_[static_cast<std::size_t>(t)];
    if (now == known) continue;
    step.changes.push_back({t, known, now});
    known = now;
    RenewMarks(t);
  }
  return step;
}

void EditSession::RenewMarks(int target) {
  const auto t = static_cast<std::size_t>(target);
  const std::string& now = TextOf(target);
  const bool changed = now != baseline_[t];
  bool differs = false;
  if (compared_) differs = now != (target == kMemoTarget ? compared_->memo : compared_->texts[t]);
  // A box whose text changed renews its tooltip and description anyway.
  markChanges_.marks.set(t);
  changed_.set(t, changed);
  differs_.set(t, differs);
}

void EditSession::FileCommand(const std::function<void()>& command) {
  if (editor_.Ended()) return;
  history_.EndRun();
  const long opens = editor_.CompletedOpens();
  const long saves = editor_.CompletedSaves();
  const int selectedBefore = editor_.CurrentField();
  command();
  EditStep step = CollectChanges();
  step.selectedBefore = selectedBefore;
  step.selectedAfter = editor_.CurrentField();
  if (editor_.CompletedOpens() != opens) {
    history_.Clear();
  } else {
    history_.Record(std::move(step), EditRun{});
  }
  if (editor_.CompletedOpens() != opens || editor_.CompletedSaves() != saves) {
    TakeBaseline();
    setupPath_ = editor_.FileName();
  }
}

void EditSession::TakeBaseline() {
  for (int t = 0; t < kTextTargets; ++t) {
    const auto i = static_cast<std::size_t>(t);
    if (baseline_[i] == known_[i] && !changed_.test(i)) continue;
    baseline_[i] = known_[i];
    changed_.reset(i);
    markChanges_.marks.set(i);
  }
}

void EditSession::PutBack(int field, const std::string& text) {
  editor_.txtF_Click(static_cast<std::int16_t>(field));
  window_.SetInputText(text);
}

void EditSession::Revert(int field) {
  if (!FieldChanged(field)) return;
  const std::string opened = OpenedText(field);
  Act(EditRun{}, [&] { PutBack(field, opened); });
}

void EditSession::RevertAll() {
  if (!AnyChanged()) {
    history_.EndRun();
    return;
  }
  // Copied: the baseline is the session's own, and the texts put back are
  // those of this moment.
  const std::array<std::string, kTextTargets> opened = baseline_;
  Act(EditRun{}, [&] { PutTexts(opened); });
}

void EditSession::PutSetup(const SetupContent& setup) {
  const ComparedTexts shown = TextsOf({}, setup);
  std::array<std::string, kTextTargets> texts;
  for (int i = 0; i < kFieldCount; ++i) texts[static_cast<std::size_t>(i)] = shown.texts[static_cast<std::size_t>(i)];
  texts[kMemoTarget] = shown.memo;
  Act(EditRun{}, [&] { PutTexts(texts); });
}

void EditSession::PutTexts(const std::array<std::string, kTextTargets>& texts) {
  const int selected = editor_.CurrentField();
  bool clicked = false;
  for (int i = 0; i < kFieldCount && !editor_.Ended(); ++i) {
    const std::string& text = texts[static_cast<std::size_t>(i)];
    if (window_.FieldText(i) == text) continue;
    PutBack(i, text);
    clicked = true;
  }
  if (window_.MemoText() != texts[kMemoTarget]) window_.SetMemoText(texts[kMemoTarget]);
  if (clicked && selected >= 0) editor_.txtF_Click(static_cast<std::int16_t>(selected));
}

void EditSession::Undo() {
  if (editor_.Ended()) return;
  if (const EditStep* step = history_.Undo()) Replay(*step, true);
}

void EditSession::Redo() {
  if (editor_.Ended()) return;
  if (const EditStep* step = history_.Redo()) Replay(*step, false);
}

void EditSession::Replay(const EditStep& step, bool backwards) {
  // Copied: the editing path below may not touch the history, but the step
  // is the history's own.
  const EditStep replayed = step;
  int fields = 0;
  for (const TextChange& change : replayed.changes) {
    const std::string& text = backwards ? change.before : change.after;
    if (change.target == kMemoTarget) {
      window_.SetMemoText(text);
    } else {
      PutBack(change.target, text);
      ++fields;
    }
  }
  // A one-field step leaves its field selected and a comment step the
  // selection as it was; after several texts the step's own selection returns.
  const bool several = replayed.changes.size() > 1;
  const int selected = backwards ? replayed.selectedBefore : replayed.selectedAfter;
  if (several && fields > 0 && selected >= 0) editor_.txtF_Click(static_cast<std::int16_t>(selected));
  (void)CollectChanges();
}

void EditSession::CompareWith() {
  if (editor_.Ended()) return;
  history_.EndRun();
  // The open dialog under its own caption; what "&Open" and "&Save as"
  // propose stays as it was.
  std::optional<std::string> path;
  try {
    path = dialog_.Ask(editor_.SetupFileRequest(FileRequest::Action::Open, Tr("FileMessages", kCompareDialogTitle)));
  } catch (const std::exception&) {
    return;  // a dialog that cannot be shown is a cancel here
  }
  if (!path) return;

  auto setup = ReadComparedTexts(files_, *path);
  if (!setup) {
    Notice notice = setup.error();
    if (notice.title.empty()) notice.title = kApplicationTitle;
    toolkit_.ShowMessage(notice);
    return;
  }
  SetCompared(std::move(*setup));
}

void EditSession::CompareWithSetup(const SetupContent& setup, std::string name) {
  if (editor_.Ended()) return;
  history_.EndRun();
  SetCompared(TextsOf(std::move(name), setup));
}

void EditSession::SetCompared(ComparedTexts setup) {
  compared_ = std::move(setup);
  for (int t = 0; t < kTextTargets; ++t) RenewMarks(t);
  markChanges_.comparison = true;
}

void EditSession::StopComparing() {
  if (editor_.Ended()) return;
  history_.EndRun();
  if (!compared_) return;
  compared_.reset();
  for (int t = 0; t < kTextTargets; ++t) RenewMarks(t);
  markChanges_.comparison = true;
}

FieldMarks EditSession::Marks(int field) const {
  FieldMarks marks;
  if (FieldChanged(field)) marks.opened = &OpenedText(field);
  if (FieldDiffers(field)) marks.other = &compared_->texts[Target(field)];
  return marks;
}

std::string EditSession::Tooltip(int field) const {
  return MarkedFieldTooltip(field, window_.FieldText(field), Marks(field));
}

std::string EditSession::Description(int field) const {
  return FieldDescription(window_.FieldText(field), window_.FieldColour(field), Marks(field));
}

std::optional<SetupComparison> EditSession::Comparison() const {
  if (!compared_) return std::nullopt;
  std::array<std::string, kFieldCount> texts;
  for (int field = 0; field < kFieldCount; ++field) texts[static_cast<std::size_t>(field)] = window_.FieldText(field);
  return CompareBoxTexts(texts, window_.MemoText(), compared_->texts, compared_->memo);
}

std::optional<ParameterComparison> EditSession::ComparedParameter(int field) const {
  if (!compared_) return std::nullopt;
  return CompareBoxText(field, window_.FieldText(field), compared_->texts.at(Target(field)));
}

Expected<SetupContent, SetupError> EditSession::SetupInBoxes() const {
  std::array<std::string, kFieldCount> texts;
  for (int field = 0; field < kFieldCount; ++field) texts[static_cast<std::size_t>(field)] = window_.FieldText(field);
  std::string nameField;
  if (!setupPath_.empty()) {
    if (auto name = SaveNameField(setupPath_)) nameField = std::move(*name);
  }
  auto bytes = EncodeSetup(texts, window_.MemoText(), nameField);
  if (!bytes) return Unexpected{bytes.error()};
  return DecodeSetup(*bytes);
}

MarkChanges EditSession::TakeMarkChanges() {
  MarkChanges taken = markChanges_;
  markChanges_ = MarkChanges{};
  return taken;
}

}  // namespace gridvane
