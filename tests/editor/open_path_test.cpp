// Opening a setup named from outside the open dialog (the command line, a
// drop on the window): the same steps as "&Open" after its dialog, so the
// window ends up exactly as it would after "&Open" of the same path.

#include <gtest/gtest.h>

#include <stdexcept>

#include "editor_fixture.h"

namespace gridvane::testing {
namespace {

const Notice kUnknownTrack{"Track name not found!  Please set the Track Name in upper left corner!", "Unknown Track",
                           NoticeIcon::Information};
const Notice kOpenError{"Error in opening file!", "Open File Error", NoticeIcon::Exclamation};

// A complete 147-byte setup, made by hand from the file layout: header;
// offsets 4 to 83 hold 11 in every 4-byte block (gears, compounds 11 0 11 0,
// tires, camber, shocks); 84 to 127 are all 07 bytes (unknowns to weights,
// 117901063 each); the name field "X.STG", zeros, and the comment "A", CR,
// "B".
std::string SmallSetup() {
  // The lengths are spelled out because the pieces contain NULs, at which a plain literal would
  // end. The parts add up as 4 + 80 = 84, filled to 128, then 8 + 4 + 4 = 144, and the 3 bytes of
  // the comment make 147. The last 4-byte block holds that 3.
  std::string bytes("\x02\x00\xEF\xCD", 4);
  for (int k = 0; k < 20; ++k) bytes += std::string("\x0B\x00\x00\x00", 4);
  bytes.resize(128, '\x07');
  bytes += std::string("X.STG\0\0\0", 8);
  bytes += std::string(4, '\0');
  bytes += std::string("\x03\x00\x00\x00", 4);
  return bytes + "A\rB";
}

// One editor after its load notification, with its fakes.
struct Session {
  // The editor is handed its window and fakes here, so it must stay declared after them: members
  // are built in the order of their declaration.
  Session() : editor(window, toolkit, dialog, files) {
    editor.Form_Load();
    // Something selected and edited, and a track, so that the open has
    // something to change.
    editor.txtF_Click(3);
    // 55 differs from the 11 in SmallSetup, and Dover from the Bristol that most of the paths
    // below name, so an open that left them alone would show.
    window.SetInputText("55");
    window.SetTrackText("Dover");
    // From here on, what is recorded belongs to the open alone. The validation count is not reset
    // but noted, and the test compares differences.
    toolkit.messages.clear();
    toolkit.calls.clear();
    window.ResetDeepestInputChange();
    validationsBefore = editor.ValidationCount();
  }

  WindowState window;
  FakeToolkit toolkit;
  FakeDialog dialog;
  SystemFileSystem files;
  Editor editor;
  long validationsBefore = 0;
};

// What the test puts at the path before opening it. All but Setup make the read fail, each in its
// own way.
enum class Content { Setup, Missing, Truncated, Folder };

struct OpenCase {
  const char* name;
  const char* file;  // inside the test's folder
  Content content;
  // GoogleTest finds this by its name and shows the case's name in reports instead of the raw
  // bytes of the struct.
  friend void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }
};

class OpenPathLikeOpen : public ::testing::TestWithParam<OpenCase> {
 protected:
  TempFolder folder;
};

// Opens one path twice, in two sessions prepared alike: once through the menu with the dialog
// answering the path, once through OpenPath. Everything that can be observed must then agree: the
// window, the messages, the order of toolkit calls, the validations run and the deepest nesting of
// input changes.
TEST_P(OpenPathLikeOpen, LeavesTheWindowAsOpenDoes) {
  const OpenCase& c = GetParam();
  const std::string path = folder.File(c.file);
  switch (c.content) {
    case Content::Setup: WriteWhole(path, SmallSetup()); break;
    // 100 bytes end before the comment's length at offset 140, so the setup is incomplete.
    case Content::Truncated: WriteWhole(path, SmallSetup().substr(0, 100)); break;
    case Content::Folder: std::filesystem::create_directories(path); break;
    case Content::Missing: break;
  }

  Session menu;
  // The answer has to be queued before the click, which shows the dialog and takes it.
  menu.dialog.answers.push_back(path);
  menu.editor.mnuOpen_Click();

  Session outside;
  outside.editor.OpenPath(path);

  EXPECT_EQ(Snap(outside.window, outside.editor), Snap(menu.window, menu.editor));
  EXPECT_EQ(outside.toolkit.messages, menu.toolkit.messages);
  EXPECT_EQ(outside.toolkit.calls, menu.toolkit.calls);
  // Each session's own starting count is taken off, so only the validations of the open are
  // compared.
  EXPECT_EQ(outside.editor.ValidationCount() - outside.validationsBefore,
            menu.editor.ValidationCount() - menu.validationsBefore);
  EXPECT_EQ(outside.window.DeepestInputChange(), menu.window.DeepestInputChange());
  // The path becomes the file name even when the open fails, as the cases with a missing file, a
  // short file and a folder show.
  EXPECT_EQ(outside.editor.FileName(), path);
  EXPECT_EQ(menu.editor.FileName(), path);
  EXPECT_TRUE(outside.dialog.shown.empty()) << "no dialog is shown";
  // The session had selected field 3, so this shows that the open itself moves the selection,
  // whether or not the read succeeds.
  EXPECT_EQ(outside.editor.CurrentField(), 32);
  // Nothing is created or changed on disk by an open.
  if (c.content == Content::Missing) {
    EXPECT_FALSE(std::filesystem::exists(path));
  }
}

// The folder decides the track: BRISTOL differs from the Dover on show, dover matches it despite
// its lower case, and setups names none. The last argument turns the case's name into the test's
// name, for which GoogleTest accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Paths, OpenPathLikeOpen,
    ::testing::Values(OpenCase{"TrackFromFolder", "BRISTOL/x.stg", Content::Setup},
                      OpenCase{"SameTrackAsShown", "dover/x.st1", Content::Setup},
                      OpenCase{"NoTrackKey", "setups/x.stg", Content::Setup},
                      OpenCase{"MissingFile", "BRISTOL/missing.stg", Content::Missing},
                      OpenCase{"TooShort", "BRISTOL/short.stg", Content::Truncated},
                      OpenCase{"AFolder", "BRISTOL/folder.stg", Content::Folder}),
    [](const ::testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.name); });

class OpenPath : public EditorTest {
 protected:
  TempFolder folder;
};

// Follows one good open through its steps: values from the file into the boxes, the lone CR of the
// comment turned into CR LF for the memo, the track taken from the folder, and the colours set by
// validation. The edit box must end up showing the field that is selected.
TEST_F(OpenPath, ReadsTheFileRecognisesTheTrackAndValidates) {
  const std::string path = folder.File("BRISTOL/x.stg");
  WriteWhole(path, SmallSetup());
  editor.OpenPath(path);
  EXPECT_TRUE(toolkit.messages.empty());
  EXPECT_EQ(window.FieldText(0), "11") << "LF tire, offset 48";
  EXPECT_EQ(window.FieldText(12), "117901063") << "rear weight, offset 120";
  EXPECT_EQ(window.MemoText(), "A\r\nB");
  EXPECT_EQ(window.TrackText(), "Bristol");
  EXPECT_EQ(window.FieldColour(15), kRed) << "first gear 11 is out of range";
  EXPECT_EQ(editor.CurrentField(), 32);
  EXPECT_EQ(window.InputText(), window.FieldText(32));
}

// A failed read skips the values and the track but not the rest: the path is kept as file name and
// a full validation still runs. Its cost is worked out from the window as it stands, so the count
// must match exactly one full pass.
TEST_F(OpenPath, FailedOpenShowsItsMessageAndStillValidates) {
  const std::string path = folder.File("BRISTOL/missing.stg");
  const Snapshot before = Snap(window, editor);
  editor.OpenPath(path);
  EXPECT_EQ(toolkit.messages, std::vector<Notice>{kOpenError});
  EXPECT_EQ(window.TrackText(), before.track) << "no track recognition after a failed read";
  EXPECT_EQ(window.FieldText(0), before.texts[0]);
  EXPECT_EQ(ValidationsSinceForget(), FullValidationCost(window, window.InputText()));
  EXPECT_EQ(editor.FileName(), path);
}

// The file itself is read without trouble here. Only the folder gives no track, so the message
// asks for one and the track on show is left alone.
TEST_F(OpenPath, PathWithoutTrackKeyShowsTheUnknownTrackMessage) {
  const std::string path = folder.File("setups/x.stg");
  WriteWhole(path, SmallSetup());
  editor.OpenPath(path);
  EXPECT_EQ(toolkit.messages, std::vector<Notice>{kUnknownTrack});
  EXPECT_EQ(window.TrackText(), "Atlanta");
}

TEST_F(OpenPath, SaveAsThenProposesTheOpenedPath) {
  const std::string path = folder.File("BRISTOL/x.stg");
  WriteWhole(path, SmallSetup());
  editor.OpenPath(path);
  // An empty answer stands for a cancelled dialog, so nothing is saved and only the proposed start
  // path is looked at.
  dialog.answers.push_back(std::nullopt);
  editor.mnuSave_Click();
  ASSERT_EQ(dialog.shown.size(), 1u);
  EXPECT_EQ(dialog.shown[0].start, path);
}

// The handler throws as soon as the open sets the track. The error must not leave OpenPath: it is
// shown after "Track test error", and then the program is ended. The calls must come in that
// order, message before end, and the validation that normally closes an open must not run.
TEST_F(OpenPath, FailureInTrackTestEndsTheProgram) {
  window.OnTrackChange([] { throw std::runtime_error(": the track box is gone"); });
  const std::string path = folder.File("BRISTOL/x.stg");
  WriteWhole(path, SmallSetup());
  editor.OpenPath(path);
  const Notice trapped{"Track test error: the track box is gone", "Gridvane", NoticeIcon::None};
  EXPECT_EQ(toolkit.messages, std::vector<Notice>{trapped});
  EXPECT_EQ(toolkit.calls, (std::vector<std::string>{"message", "end"}));
  EXPECT_EQ(ValidationsSinceForget(), 0) << "no full validation after the trap";
}

TEST_F(OpenPath, DoesNothingOnceTheProgramHasEnded) {
  const std::string path = folder.File("BRISTOL/x.stg");
  WriteWhole(path, SmallSetup());
  editor.mnuExit_Click();
  // Clears what the exit itself recorded, so the empty list of calls below speaks for OpenPath
  // alone.
  Forget();
  const Snapshot before = Snap(window, editor);
  // The file is there and valid, so only the ended program can be the reason that nothing happens,
  // not even the file name being set.
  editor.OpenPath(path);
  EXPECT_EQ(Snap(window, editor), before);
  EXPECT_TRUE(toolkit.calls.empty());
  EXPECT_EQ(editor.FileName(), "");
  EXPECT_EQ(ValidationsSinceForget(), 0);
}

}  // namespace
}  // namespace gridvane::testing
