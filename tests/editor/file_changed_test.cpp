// Another program rewriting or deleting the setup the editor opened or
// saved: noticed when the window becomes active again, and before "&Save
// as" writes over it; everything else as before.

#include <gtest/gtest.h>

#include <functional>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "editor/edit_session.h"
#include "editor/file_messages.h"
#include "editor_fixture.h"
#include "hand_made_setup.h"
#include "support/fake_file_system.h"

namespace gridvane::testing {
namespace {

const Notice kReloadQuestion{"The setup file has been changed by another program. Reload it?", "File Changed",
                             NoticeIcon::Question};
const Notice kGoneNotice{"The setup file has been deleted or moved by another program.", "File Changed",
                         NoticeIcon::Information};
const Notice kReplaceQuestion{"The setup file has been changed by another program since it was opened. Replace it?",
                              "File Changed", NoticeIcon::Question, Answer::No};
const Notice kOpenError{"Error in opening file!", "Open File Error", NoticeIcon::Exclamation};

// The BRISTOL folder matters: opening recognises the track from the path, and a path naming no
// track would add a message that SetUp does not expect.
const std::string kPath = "/sim/BRISTOL/race.stg";
const std::string kOther = "/sim/OTHER/race.stg";
const std::string kOpened = SetupBytes(50, "soft", "tail");

// An editor that has opened kOpened from kPath, on files held in memory.
class FileChanged : public ::testing::Test {
 protected:
  FileChanged() : editor(window, toolkit, dialog, files) {}

  void SetUp() override {
    editor.Form_Load();
    files.Put(kPath, kOpened);
    dialog.answers.push_back(kPath);
    editor.mnuOpen_Click();
    ASSERT_EQ(window.FieldText(0), "50");
    ASSERT_TRUE(toolkit.messages.empty());
    Forget();
  }

  // Drops what start-up and the first open recorded, so a test sees only the effects of its own
  // steps.
  void Forget() {
    toolkit.messages.clear();
    toolkit.calls.clear();
    dialog.shown.clear();
    validationsBefore = editor.ValidationCount();
  }

  long ValidationsSince() const { return editor.ValidationCount() - validationsBefore; }

  // The path is queued first because the click itself shows the dialog and takes the answer.
  void Save(const std::string& path) {
    dialog.answers.push_back(path);
    editor.mnuSave_Click();
  }

  WindowState window;
  FakeToolkit toolkit;
  FakeDialog dialog;
  FakeFileSystem files;
  // Declared after the four objects its constructor receives: members are built in declaration
  // order and destroyed in reverse, so those objects outlive the editor.
  Editor editor;
  long validationsBefore = 0;
};

struct ActivationCase {
  const char* name;
  // Takes the file system as an argument because the cases are built before any fixture, and so
  // any `files`, exists.
  std::function<void(FakeFileSystem&)> otherProgram;
  std::vector<Notice> raised;  // what coming back to the window shows
};

// Content decides, not the act of writing. Bytes past the comment count only through the file's
// size: "tail" to "TAIL" raises nothing, while "tail and more", nine bytes longer, raises the
// question. An unreadable file raises nothing, unlike a missing one. The table copies the notices
// above while it is initialised, so it must stay below them.
const ActivationCase kActivationCases[] = {
    {"ValueChangedSameSize",
     [](FakeFileSystem& f) { f.Put(kPath, SetupBytes(45, "soft", "tail")); },
     {kReloadQuestion}},
    {"CommentChangedSameSize",
     [](FakeFileSystem& f) { f.Put(kPath, SetupBytes(50, "hard", "tail")); },
     {kReloadQuestion}},
    {"SizeChanged",
     [](FakeFileSystem& f) { f.Put(kPath, SetupBytes(50, "soft", "tail and more")); },
     {kReloadQuestion}},
    {"TruncatedBelowASetup", [](FakeFileSystem& f) { f.Put(kPath, kOpened.substr(0, 100)); }, {kReloadQuestion}},
    {"SameBytesWrittenAgain", [](FakeFileSystem& f) { f.Put(kPath, kOpened); }, {}},
    {"OnlyBytesPastTheSetupChanged", [](FakeFileSystem& f) { f.Put(kPath, SetupBytes(50, "soft", "TAIL")); }, {}},
    {"Deleted", [](FakeFileSystem& f) { f.Take(kPath); }, {kGoneNotice}},
    {"RenamedAway", [](FakeFileSystem& f) { f.Take(kPath, "/sim/BRISTOL/old.stg"); }, {kGoneNotice}},
    {"MadeUnreadable", [](FakeFileSystem& f) { f.Deny(kPath); }, {}},
    {"Untouched", [](FakeFileSystem&) {}, {}},
};

// GoogleTest finds this through the argument's namespace and prints the case's name instead of its
// raw bytes.
void PrintTo(const ActivationCase& c, std::ostream* out) { *out << c.name; }

class Activation : public FileChanged, public ::testing::WithParamInterface<ActivationCase> {};

// Answered No, or only told: the window stays as it was, and the same
// change is not raised again.
TEST_P(Activation, RaisesEachChangeOnceAndNoKeepsTheWindow) {
  const ActivationCase& c = GetParam();
  c.otherProgram(files);
  const Snapshot before = Snap(window, editor);
  // Queued for every case, though some ask nothing. The leftover is cleared below, before the
  // second activation.
  toolkit.answers.push_back(false);
  editor.WindowActivated();
  EXPECT_EQ(toolkit.messages, c.raised);
  EXPECT_EQ(Snap(window, editor), before);
  EXPECT_EQ(editor.ValidationCount(), validationsBefore);
  toolkit.answers.clear();

  toolkit.messages.clear();
  editor.WindowActivated();
  EXPECT_TRUE(toolkit.messages.empty());
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(OtherProgram, Activation, ::testing::ValuesIn(kActivationCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileChanged, YesReloadsAsOpenDoes) {
  files.Put(kPath, SetupBytes(45, "hard"));
  // A track other than the path's, so that "Bristol" afterwards can only come from the reload
  // recognising it.
  window.SetTrackText("Dover");
  toolkit.answers.push_back(true);
  editor.WindowActivated();
  EXPECT_EQ(toolkit.messages, std::vector<Notice>{kReloadQuestion});
  EXPECT_EQ(window.FieldText(0), "45");
  EXPECT_EQ(window.MemoText(), "hard");
  EXPECT_EQ(window.TrackText(), "Bristol");  // recognised from the path again
  EXPECT_EQ(editor.FileName(), kPath);
  EXPECT_TRUE(dialog.shown.empty());

  // The reloaded file is now the one remembered: nothing more to ask.
  toolkit.messages.clear();
  editor.WindowActivated();
  Save(kPath);
  EXPECT_TRUE(toolkit.messages.empty());
  EXPECT_EQ(files.Bytes(kPath), SetupBytes(45, "hard"));
}

TEST_F(FileChanged, YesOnAFileThatNoLongerOpensChangesNothing) {
  // The fixed part takes 144 bytes, so only two of the four bytes of "soft" are left.
  files.Put(kPath, kOpened.substr(0, 146));  // shorter than its comment length says
  const Snapshot before = Snap(window, editor);
  toolkit.answers.push_back(true);
  editor.WindowActivated();
  EXPECT_EQ(toolkit.messages, (std::vector<Notice>{kReloadQuestion, kOpenError}));
  // Only the texts are compared, since a failed open still runs a full validation and moves the
  // current field.
  EXPECT_EQ(Snap(window, editor).texts, before.texts);
  EXPECT_EQ(window.MemoText(), "soft");

  toolkit.messages.clear();
  // The failed reload counts as raised: the same broken file does not bring the question back.
  editor.WindowActivated();
  EXPECT_TRUE(toolkit.messages.empty());
}

TEST_F(FileChanged, EachNewChangeIsRaisedAndARestoredFileIsNoChange) {
  files.Put(kPath, SetupBytes(45, "soft", "tail"));
  // Three answers for four activations: 45, 40 and the second 45 ask, the restored 50 does not.
  // Comparing only with the bytes last seen would ask at the restore too, so a No must not replace
  // what was remembered at the open.
  toolkit.answers = {false, false, false};
  editor.WindowActivated();
  files.Put(kPath, SetupBytes(40, "soft", "tail"));
  editor.WindowActivated();  // another change: asked again
  files.Put(kPath, kOpened);
  editor.WindowActivated();  // as it was opened: nothing to ask
  files.Put(kPath, SetupBytes(45, "soft", "tail"));
  editor.WindowActivated();  // the first change again is new again
  EXPECT_EQ(toolkit.messages, std::vector<Notice>(3, kReloadQuestion));
  EXPECT_EQ(window.FieldText(0), "50");
}

TEST_F(FileChanged, NothingOpenedOrSavedAsksNothing) {
  WindowState freshWindow;
  FakeToolkit freshToolkit;
  FakeDialog freshDialog;
  // Shares `files`, where kPath exists, so the silence comes from having nothing remembered and
  // not from an empty file system.
  Editor fresh(freshWindow, freshToolkit, freshDialog, files);
  fresh.Form_Load();
  fresh.WindowActivated();
  EXPECT_TRUE(freshToolkit.messages.empty());
}

TEST_F(FileChanged, OwnSaveIsNoChange) {
  window.SetMemoText("mine");
  Save(kPath);
  editor.WindowActivated();
  Save(kPath);
  EXPECT_TRUE(toolkit.messages.empty());
  // "tail" survives because saving over an existing file keeps the bytes that follow the setup.
  EXPECT_EQ(files.Bytes(kPath), SetupBytes(50, "mine", "tail"));
}

TEST_F(FileChanged, FailedOpenOrSaveKeepsWhatIsRemembered) {
  dialog.answers.push_back("/sim/BRISTOL/missing.stg");
  editor.mnuOpen_Click();
  Save("/sim/BRISTOL/notes.txt");  // refused name
  // One message from the missing file and one from the refused name; neither path may take the
  // place of kPath.
  ASSERT_EQ(toolkit.messages.size(), 2u);
  toolkit.messages.clear();

  files.Put(kPath, SetupBytes(45, "soft", "tail"));
  toolkit.answers.push_back(false);
  editor.WindowActivated();
  EXPECT_EQ(toolkit.messages, std::vector<Notice>{kReloadQuestion});
}

TEST_F(FileChanged, SaveOverAChangeAnsweredNoWritesNothing) {
  const std::string theirs = SetupBytes(45, "theirs");
  files.Put(kPath, theirs);
  // Counted after the other program's Put, so a later difference could only come from the save,
  // even if it wrote identical bytes.
  const int writes = files.Writes(kPath);
  toolkit.answers.push_back(false);
  Save(kPath);
  EXPECT_EQ(toolkit.messages, std::vector<Notice>{kReplaceQuestion});
  EXPECT_EQ(files.Bytes(kPath), theirs);
  EXPECT_EQ(files.Writes(kPath), writes);
  EXPECT_EQ(ValidationsSince(), 0);  // as after a cancel

  // Still theirs, still asked.
  toolkit.messages.clear();
  toolkit.answers.push_back(false);
  Save(kPath);
  EXPECT_EQ(toolkit.messages, std::vector<Notice>{kReplaceQuestion});
}

TEST_F(FileChanged, SaveOverAChangeAnsweredYesSavesAsUsual) {
  files.Put(kPath, SetupBytes(45, "hard"));
  toolkit.answers.push_back(true);
  Save(kPath);
  EXPECT_EQ(toolkit.messages, std::vector<Notice>{kReplaceQuestion});
  // No "tail" here: the save writes into the file as it now stands, and the other program's
  // version had none.
  EXPECT_EQ(files.Bytes(kPath), SetupBytes(50, "soft"));
  EXPECT_GT(ValidationsSince(), 0);

  // What was written is now remembered.
  toolkit.messages.clear();
  editor.WindowActivated();
  Save(kPath);
  EXPECT_TRUE(toolkit.messages.empty());
}

TEST_F(FileChanged, ReloadDeclinedThenSaveStillAsks) {
  files.Put(kPath, SetupBytes(45, "theirs"));
  toolkit.answers = {false, false};
  editor.WindowActivated();
  // Declining the reload silences only the activation question; overwriting the file still needs
  // its own consent.
  Save(kPath);
  EXPECT_EQ(toolkit.messages, (std::vector<Notice>{kReloadQuestion, kReplaceQuestion}));
  EXPECT_EQ(files.Bytes(kPath), SetupBytes(45, "theirs"));
}

TEST_F(FileChanged, SaveToAnotherPathAsksNothing) {
  files.Put(kPath, SetupBytes(45, "theirs"));
  Save(kOther);
  EXPECT_TRUE(toolkit.messages.empty());
  EXPECT_EQ(files.Bytes(kOther), SetupBytes(50, "soft"));
  EXPECT_EQ(files.Bytes(kPath), SetupBytes(45, "theirs"));
  // The saved file is the one remembered now.
  editor.WindowActivated();
  EXPECT_TRUE(toolkit.messages.empty());
}

TEST_F(FileChanged, GoneFileIsSavedAgainWithoutAQuestion) {
  files.Take(kPath);
  editor.WindowActivated();
  Save(kPath);
  EXPECT_EQ(toolkit.messages, std::vector<Notice>{kGoneNotice});
  // The file is created anew, so the old "tail" is gone with the deleted one.
  EXPECT_EQ(files.Bytes(kPath), SetupBytes(50, "soft"));
}

#ifndef _WIN32
// A second process needs fork(), which Windows lacks; the in-memory cases
// above run there too.
// The same on the disk, with a second process writing the file.
class FileChangedOnDisk : public EditorTest {
 protected:
  // Runs `write` in a child process and waits for it to end; `write`
  // tells whether it did its work.
  static void InOtherProcess(const std::function<bool()>& write) {
    // The child works on a copy of this process's memory, so a GoogleTest failure recorded there
    // would be lost; the exit status carries the result back. _exit skips destructors and exit
    // handlers, which belong to the parent. A failed ASSERT leaves only this helper, not the
    // calling test.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(write() ? 0 : 1);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }

  static bool WriteAndCheck(const std::string& path, const std::string& bytes) {
    WriteWhole(path, bytes);
    return ReadBytes(path) == bytes;
  }

  TempFolder folder;
};

TEST_F(FileChangedOnDisk, AnotherProcessRewritingTheFileIsNoticed) {
  const std::string path = folder.File("BRISTOL/race.stg");
  WriteWhole(path, SetupBytes(50, "soft"));
  dialog.answers.push_back(path);
  editor.mnuOpen_Click();
  ASSERT_TRUE(toolkit.messages.empty());

  // A new modification time alone is no change.
  InOtherProcess([&] { return utimensat(AT_FDCWD, path.c_str(), nullptr, 0) == 0; });
  editor.WindowActivated();
  EXPECT_TRUE(toolkit.messages.empty());

  InOtherProcess([&] { return WriteAndCheck(path, SetupBytes(45, "from the game")); });
  toolkit.answers.push_back(true);
  editor.WindowActivated();
  EXPECT_EQ(toolkit.messages, std::vector<Notice>{kReloadQuestion});
  EXPECT_EQ(window.FieldText(0), "45");
  EXPECT_EQ(window.MemoText(), "from the game");

  toolkit.messages.clear();
  // No activation comes between this write and the save, so the save has to notice the change
  // itself.
  InOtherProcess([&] { return WriteAndCheck(path, SetupBytes(40, "again")); });
  toolkit.answers.push_back(false);
  dialog.answers.push_back(path);
  editor.mnuSave_Click();
  EXPECT_EQ(toolkit.messages, std::vector<Notice>{kReplaceQuestion});
  EXPECT_EQ(ReadBytes(path), SetupBytes(40, "again"));
}

#endif  // _WIN32

}  // namespace
}  // namespace gridvane::testing

namespace gridvane::testing {
namespace {

// Through the edit session, as the window and gridvane-script run it.
struct SessionDesk {
  // TypeInput receives the box's whole text after each keystroke, so "4" then "47" is one typing
  // run over the opened 50, and counts as one undo step.
  SessionDesk() : session(toolkit, dialog, files) {
    session.Start();
    files.Put(kPath, kOpened);
    dialog.answers.push_back(kPath);
    session.Open();
    session.ClickField(0);
    session.TypeInput("4");
    session.TypeInput("47");
  }
  FakeToolkit toolkit;
  FakeDialog dialog;
  FakeFileSystem files;
  EditSession session;
  // Bound to the session's window, so it must be declared after `session`.
  const WindowState& window = session.Window();
};

TEST(FileChangedSession, ComingBackWithNothingToAskKeepsTheTypingRun) {
  SessionDesk desk;
  desk.session.Activate();
  desk.session.TypeInput("475");
  // Had the activation ended the run, "475" would have started a second undo step.
  EXPECT_EQ(desk.session.UndoCount(), 1u);
  EXPECT_TRUE(desk.session.FieldChanged(0));
}

TEST(FileChangedSession, AReloadGivesNewOpenedValuesAndIsOneStepToUndo) {
  SessionDesk desk;
  desk.files.Put(kPath, SetupBytes(45, "hard", "tail"));
  desk.toolkit.answers.push_back(true);
  desk.session.Activate();
  // The boxes held a change not saved: the question says it is lost, and
  // keeps it unless told otherwise.
  EXPECT_EQ(desk.toolkit.messages, std::vector<Notice>{ReloadQuestion(true)});
  EXPECT_EQ(desk.toolkit.messages.front().defaultAnswer, Answer::No);
  EXPECT_EQ(desk.window.FieldText(0), "45");
  EXPECT_EQ(desk.window.MemoText(), "hard");
  EXPECT_EQ(desk.session.OpenedText(0), "45");
  EXPECT_FALSE(desk.session.AnyChanged());
  ASSERT_EQ(desk.session.UndoCount(), 2u);  // the typing, then the reload

  // Undo brings back what the reload replaced, as changes against the file.
  desk.session.Undo();
  EXPECT_EQ(desk.window.FieldText(0), "47");
  EXPECT_EQ(desk.window.MemoText(), "soft");
  EXPECT_EQ(desk.session.OpenedText(0), "45");
  EXPECT_TRUE(desk.session.FieldChanged(0));
  EXPECT_TRUE(desk.session.MemoChanged());
  desk.session.Undo();
  EXPECT_EQ(desk.window.FieldText(0), "50");
  desk.session.Redo();
  desk.session.Redo();
  EXPECT_EQ(desk.window.FieldText(0), "45");
  EXPECT_EQ(desk.window.MemoText(), "hard");
  EXPECT_FALSE(desk.session.AnyChanged());
  // Nothing more is asked about the change once reloaded.
  desk.toolkit.messages.clear();
  desk.session.Activate();
  EXPECT_TRUE(desk.toolkit.messages.empty());
}

TEST(FileChangedSession, WithNothingUnsavedTheReloadQuestionIsThePlainOne) {
  SessionDesk desk;
  desk.session.Undo();  // back to the file's own values
  ASSERT_FALSE(desk.session.AnyChanged());
  desk.files.Put(kPath, SetupBytes(45, "soft", "tail"));
  desk.toolkit.answers.push_back(true);
  desk.session.Activate();
  EXPECT_EQ(desk.toolkit.messages, std::vector<Notice>{kReloadQuestion});
  EXPECT_EQ(desk.toolkit.messages.front().defaultAnswer, Answer::Yes);
  EXPECT_EQ(desk.window.FieldText(0), "45");
  EXPECT_EQ(desk.session.UndoCount(), 1u);  // the reload alone: the undone typing cannot be redone
  EXPECT_EQ(desk.session.RedoCount(), 0u);
  desk.session.Undo();
  EXPECT_EQ(desk.window.FieldText(0), "50");
  EXPECT_TRUE(desk.session.FieldChanged(0));
}

TEST(FileChangedSession, ADeclinedReloadKeepsHistoryAndMarks) {
  SessionDesk desk;
  desk.files.Put(kPath, SetupBytes(45, "soft", "tail"));
  desk.toolkit.answers.push_back(false);
  desk.session.Activate();
  EXPECT_EQ(desk.window.FieldText(0), "47");
  EXPECT_EQ(desk.session.UndoCount(), 1u);
  // The baseline stays at the opened 50, not the 45 now on file, so 47 is still marked as changed.
  EXPECT_EQ(desk.session.OpenedText(0), "50");
  EXPECT_TRUE(desk.session.FieldChanged(0));
}

}  // namespace
}  // namespace gridvane::testing
