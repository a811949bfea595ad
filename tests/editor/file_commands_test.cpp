// "&Open", "&Save as", "E&xit", recognising the track from a path, and the
// track box's notifications.

#include <gtest/gtest.h>

#include <stdexcept>

#include "editor_fixture.h"

namespace gridvane::testing {
namespace {

const Notice kUnknownTrack{"Track name not found!  Please set the Track Name in upper left corner!", "Unknown Track",
                           NoticeIcon::Information};
const Notice kOpenError{"Error in opening file!", "Open File Error", NoticeIcon::Exclamation};

std::string FromHex(std::string_view hex) {
  std::string bytes;
  for (std::size_t k = 0; k + 1 < hex.size();) {
    if (hex[k] == ' ' || hex[k] == '\n') {
      ++k;
      continue;
    }
    bytes += static_cast<char>(std::stoi(std::string(hex.substr(k, 2)), nullptr, 16));
    k += 2;
  }
  return bytes;
}

// The default setup as a save right after start-up writes it to
// ".../setups/default.stg": header, the 33 values in file order (gears,
// compounds, tires, camber, shocks, unknowns, spoilers, stagger, turbo,
// lock, fuel, weights), the name field, the zero block, n = 4 and the
// designed comment without its line feeds.
const std::string kDefaultSetup = FromHex(
    "02 00 EF CD"
    " D4 03 00 00  0C 03 00 00  C2 01 00 00  72 01 00 00  40 01 00 00  18 01 00 00"  // gears 980 .. 280
    " 01 00 01 00 00 00 00 00"                                                          // compounds 1 1 0 0
    " 32 00 00 00  32 00 00 00  32 00 00 00  32 00 00 00"                              // tires 50
    " F2 FE FF FF  00 00 00 00  00 00 00 00  50 00 00 00"                              // camber -270 0 0 80
    " 5A 00 00 00  5A 00 00 00  5A 00 00 00  5A 00 00 00"                              // shocks 90
    " 00 00 00 00  00 00 00 00"                                                         // unknowns
    " 5E 01 00 00  A0 0F 00 00  E8 03 00 00"                                           // spoilers 350 4000, stagger 1000
    " 05 00 00 00  09 00 00 00  98 08 00 00"                                           // turbo 5, lock 9, fuel 2200
    " 6C 07 00 00  D6 06 00 00  0A 00 00 00"                                           // weights 1900 1750 10
    " 44 45 46 41 55 4C 54 2E  00 00 00 00"                                            // "DEFAULT." and zeros
    " 04 00 00 00  61 0D 61 0D");                                                      // n = 4, "a\ra\r"

void Put(std::string& bytes, std::size_t offset, std::int64_t value, int width) {
  for (int k = 0; k < width; ++k) bytes[offset + static_cast<std::size_t>(k)] = static_cast<char>((value >> (8 * k)) & 0xFF);
}

// The default setup with the Bristol references in it (front spoiler 400,
// stagger 1500), LF tire -1, LF compound 65535 and the comment "A", CR, "B".
std::string BristolSetup() {
  std::string bytes = kDefaultSetup.substr(0, 144);
  Put(bytes, 92, 400, 4);
  Put(bytes, 100, 1500, 4);
  Put(bytes, 48, -1, 4);
  Put(bytes, 28, 65535, 2);
  Put(bytes, 140, 3, 4);
  return bytes + "A\rB";
}

class FileCommands : public EditorTest {
 protected:
  TempFolder folder;
};

TEST_F(FileCommands, SaveRightAfterStartUpWritesTheDefaultSetup) {
  const std::string path = folder.File("setups/default.stg");
  dialog.answers.push_back(path);
  editor.mnuSave_Click();
  EXPECT_TRUE(toolkit.messages.empty());
  EXPECT_EQ(ReadBytes(path), kDefaultSetup);
  // The save dialog under its own caption, starting wherever it was.
  ASSERT_EQ(dialog.shown.size(), 1u);
  EXPECT_EQ(dialog.shown[0], (FileRequest{"", "STG Files (*.stg)|*.stg|All Files (*.*)|*.*|St1 Files (*.st1)|*.st1", "",
                                          FileRequest::Action::Save, FileRequest::Target::File}));
  EXPECT_EQ(editor.FileName(), path);
}

TEST_F(FileCommands, OpenAppliesEveryValueAndTheComment) {
  const std::string path = folder.File("BRISTOL/b.stg");
  WriteWhole(path, BristolSetup());
  Select(3, "55");
  dialog.answers.push_back(path);
  editor.mnuOpen_Click();
  EXPECT_TRUE(toolkit.messages.empty());
  const WindowState designed;
  for (int i = 0; i < kFieldCount; ++i) {
    const std::string expected = i == 23 ? "400" : i == 32 ? "1500" : i == 0 ? "-1" : i == 28 ? "65535"
                                                                                               : designed.FieldText(i);
    EXPECT_EQ(window.FieldText(i), expected) << "field " << i;
  }
  EXPECT_EQ(window.MemoText(), "A\r\nB");
  ASSERT_EQ(dialog.shown.size(), 1u);
  EXPECT_EQ(dialog.shown[0], (FileRequest{"", "STG Files (*.stg)|*.stg|All Files (*.*)|*.*|St1 Files (*.st1)|*.st1", "",
                                          FileRequest::Action::Open, FileRequest::Target::File}));
  EXPECT_EQ(editor.FileName(), path);
}

// The track from the opened file's path, and how many full validations follow.
struct TrackCase {
  const char* name;
  const char* startTrack;  // the track box before the open
  const char* file;        // inside the test's folder
  const char* track;       // the track box afterwards
  int fullValidations;
  bool unknownTrackMessage;
  friend void PrintTo(const TrackCase& c, std::ostream* os) { *os << c.name; }
};

class OpenTrack : public FileCommands, public ::testing::WithParamInterface<TrackCase> {};

TEST_P(OpenTrack, SetsTheTrackBoxFromThePath) {
  const TrackCase& c = GetParam();
  window.SetTrackText(c.startTrack);
  const std::string path = folder.File(c.file);
  WriteWhole(path, kDefaultSetup);
  Select(3, "55");
  const std::string inputBefore = window.InputText();
  Forget();
  dialog.answers.push_back(path);
  editor.mnuOpen_Click();

  EXPECT_EQ(window.TrackText(), c.track);
  if (c.unknownTrackMessage) {
    EXPECT_EQ(toolkit.messages, std::vector<Notice>{kUnknownTrack});
  } else {
    EXPECT_TRUE(toolkit.messages.empty());
  }
  // The first full validation starts from the edit box's text before the
  // command; a second one starts from field 32's text.
  const long first = FullValidationCost(window, inputBefore);
  const long again = FullValidationCost(window, window.FieldText(32));
  EXPECT_EQ(ValidationsSinceForget(), c.fullValidations == 1 ? first : first + again);
  EXPECT_EQ(editor.CurrentField(), 32);
  EXPECT_EQ(window.FieldText(3), "50") << "the file's value replaced the edit";
}

INSTANTIATE_TEST_SUITE_P(
    Paths, OpenTrack,
    ::testing::Values(
        // No key: one message, the box keeps its text, one full validation.
        TrackCase{"NoKey", "Atlanta", "setups/plain.stg", "Atlanta", 1, true},
        // A folder named BRISTOL: the change notification validates, then
        // the command validates again.
        TrackCase{"BristolFolder", "Atlanta", "BRISTOL/plain.stg", "Bristol", 2, false},
        // The track already shown: no change notification.
        TrackCase{"SameTrack", "Atlanta", "atlanta/plain.stg", "Atlanta", 1, false},
        // Both keys: the first track in index order wins.
        TrackCase{"BothKeys", "Dover", "bristol/atlanta.stg", "Atlanta", 2, false}),
    [](const ::testing::TestParamInfo<TrackCase>& info) { return std::string(info.param.name); });

TEST_F(FileCommands, FieldsAreJudgedAgainstTheTrackOfThePath) {
  const std::string bristol = folder.File("BRISTOL/b.stg");
  WriteWhole(bristol, BristolSetup());
  dialog.answers.push_back(bristol);
  editor.mnuOpen_Click();
  EXPECT_EQ(window.FieldColour(23), kWhite);      // 400 at Bristol
  EXPECT_EQ(window.FieldColour(32), kLightGrey);  // 1500 at Bristol

  // The same values opened from a path with no key: judged against Bristol
  // still, since the track box keeps its text.
  const std::string plain = folder.File("setups/b.stg");
  WriteWhole(plain, BristolSetup());
  dialog.answers.push_back(plain);
  editor.mnuOpen_Click();
  EXPECT_EQ(window.TrackText(), "Bristol");
  EXPECT_EQ(window.FieldColour(23), kWhite);
  EXPECT_EQ(window.FieldColour(32), kLightGrey);
}

TEST_F(FileCommands, CancelledDialogChangesNothing) {
  for (const bool open : {true, false}) {
    SCOPED_TRACE(open ? "open" : "save");
    Select(3, "55");
    const Snapshot before = Snap(window, editor);
    Forget();
    dialog.answers.push_back(std::nullopt);
    open ? editor.mnuOpen_Click() : editor.mnuSave_Click();
    EXPECT_EQ(Snap(window, editor), before);
    EXPECT_EQ(editor.CurrentField(), 3);
    EXPECT_EQ(ValidationsSinceForget(), 0);
    EXPECT_TRUE(toolkit.calls.empty());
    EXPECT_EQ(editor.FileName(), "");
    ASSERT_EQ(dialog.shown.size(), 1u);
    EXPECT_EQ(dialog.shown[0].action, open ? FileRequest::Action::Open : FileRequest::Action::Save);
  }
}

TEST_F(FileCommands, FailedOpenChangesNoFieldButStillValidates) {
  // A missing file, and a file whose comment length is negative.
  std::string badComment = kDefaultSetup.substr(0, 144);
  Put(badComment, 48, 33, 4);
  Put(badComment, 140, -1, 4);
  const std::string broken = folder.File("BRISTOL/broken.stg");
  WriteWhole(broken, badComment);
  for (const std::string& path : {folder.File("BRISTOL/missing.stg"), broken}) {
    SCOPED_TRACE(path);
    Select(3, "55");
    const Snapshot before = Snap(window, editor);
    const std::string inputBefore = window.InputText();
    Forget();
    dialog.answers.push_back(path);
    editor.mnuOpen_Click();
    // No track recognition: the path's key is not looked at.
    EXPECT_EQ(toolkit.messages, std::vector<Notice>{kOpenError});
    EXPECT_EQ(window.TrackText(), "Atlanta");
    for (int i = 0; i < kFieldCount; ++i) EXPECT_EQ(window.FieldText(i), before.texts[static_cast<std::size_t>(i)]);
    EXPECT_EQ(window.MemoText(), before.memo);
    EXPECT_EQ(ValidationsSinceForget(), FullValidationCost(window, inputBefore));
    EXPECT_EQ(editor.CurrentField(), 32);
  }
}

TEST_F(FileCommands, RefusedOrFailedSaveShowsItsMessageAndStillValidates) {
  struct Case {
    std::string path;
    std::string text;
    std::string title;
    NoticeIcon icon;
  };
  const Case cases[] = {
      {folder.File("setups/notes.txt"), "File must end in .ST*  !", "File Extention Error", NoticeIcon::Information},
      {folder.File("setups/longfilename.stg"), "File name Error!", "No Long File Name Error", NoticeIcon::Information},
      // The folder does not exist: the description follows the fixed text.
      {folder.File("setups") + "/gone/a.stg", "Error in saving file!", "Save File Error", NoticeIcon::Exclamation},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Select(3, "55");
    const std::string inputBefore = window.InputText();
    Forget();
    dialog.answers.push_back(c.path);
    editor.mnuSave_Click();
    ASSERT_EQ(toolkit.messages.size(), 1u);
    EXPECT_EQ(toolkit.messages[0].text.substr(0, c.text.size()), c.text);
    if (c.icon == NoticeIcon::Information) {
      EXPECT_EQ(toolkit.messages[0].text, c.text);
    }
    EXPECT_EQ(toolkit.messages[0].title, c.title);
    EXPECT_EQ(toolkit.messages[0].icon, c.icon);
    EXPECT_FALSE(std::filesystem::exists(c.path));
    EXPECT_EQ(ValidationsSinceForget(), FullValidationCost(window, inputBefore));
    EXPECT_EQ(editor.CurrentField(), 32);
  }
}

TEST_F(FileCommands, SaveProposesTheOpenedFileAndWritesIntoIt) {
  const std::string path = folder.File("BRISTOL/b.stg");
  WriteWhole(path, BristolSetup());
  dialog.answers.push_back(path);
  editor.mnuOpen_Click();
  Select(0, "45");
  dialog.answers.push_back(path);  // the user accepts the proposed name
  editor.mnuSave_Click();
  ASSERT_EQ(dialog.shown.size(), 2u);
  EXPECT_EQ(dialog.shown[1].start, path);
  EXPECT_TRUE(toolkit.messages.empty());
  const std::string bytes = ReadBytes(path);
  ASSERT_EQ(bytes.size(), 147u);
  EXPECT_EQ(bytes.substr(48, 4), FromHex("2D 00 00 00"));  // LF tire 45
  EXPECT_EQ(bytes.substr(28, 2), FromHex("FF FF"));        // LF compound 65535
  EXPECT_EQ(bytes.substr(128, 8), std::string("B.STG\0\0\0", 8));
  EXPECT_EQ(bytes.substr(140), FromHex("03 00 00 00 41 0D 42"));
}

// Every notification of the track box makes exactly one full validation,
// judged against the text the box then holds.
struct TrackBoxCase {
  const char* name;
  enum { Typing, Pick, Scroll } action;
  const char* text;
  const char* track;
  Colour spoiler;  // field 23 holding "350"
  Colour stagger;  // field 32 holding "1000"
  friend void PrintTo(const TrackBoxCase& c, std::ostream* os) { *os << c.name; }
};

class TrackBox : public EditorTest, public ::testing::WithParamInterface<TrackBoxCase> {};

TEST_P(TrackBox, ValidatesEveryFieldOnce) {
  const TrackBoxCase& c = GetParam();
  Select(3, "55");
  const std::string inputBefore = window.InputText();
  Forget();
  switch (c.action) {
    case TrackBoxCase::Typing: window.SetTrackText(c.text); break;
    case TrackBoxCase::Pick: window.PickTrack(c.text); editor.cmbTrack_Click(); break;
    case TrackBoxCase::Scroll: editor.cmbTrack_Scroll(); break;
  }
  EXPECT_EQ(window.TrackText(), c.track);
  EXPECT_EQ(ValidationsSinceForget(), FullValidationCost(window, inputBefore));
  EXPECT_EQ(window.FieldColour(23), c.spoiler);
  EXPECT_EQ(window.FieldColour(32), c.stagger);
  EXPECT_EQ(editor.CurrentField(), 32);
  EXPECT_EQ(window.InputText(), "1000");
  EXPECT_TRUE(toolkit.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Notifications, TrackBox,
    ::testing::Values(TrackBoxCase{"KeystrokeNamingNoTrack", TrackBoxCase::Typing, "Atlant", "Atlant", kRed, kDarkGrey},
                      TrackBoxCase{"KeystrokeNamingBristol", TrackBoxCase::Typing, "bristol", "bristol", kRed,
                                   kDarkGrey},
                      TrackBoxCase{"PickBristol", TrackBoxCase::Pick, "Bristol", "Bristol", kRed, kDarkGrey},
                      TrackBoxCase{"PickAtlanta", TrackBoxCase::Pick, "Atlanta", "Atlanta", kWhite, kLightGrey},
                      TrackBoxCase{"Scroll", TrackBoxCase::Scroll, "", "Atlanta", kWhite, kLightGrey}),
    [](const ::testing::TestParamInfo<TrackBoxCase>& info) { return std::string(info.param.name); });

TEST_F(FileCommands, ExitEndsAtOnceAndLaterNotificationsDoNothing) {
  Select(3, "55");  // an edit that is never saved
  Forget();
  editor.mnuExit_Click();
  EXPECT_TRUE(editor.Ended());
  EXPECT_EQ(toolkit.calls, std::vector<std::string>{"end"});
  EXPECT_TRUE(toolkit.messages.empty());

  const Snapshot before = Snap(window, editor);
  editor.txtF_Click(5);
  editor.cmdUp_Click();
  editor.cmbTrack_Scroll();
  editor.mnuOpen_Click();
  editor.mnuSave_Click();
  editor.mnuExit_Click();
  EXPECT_EQ(Snap(window, editor), before);
  EXPECT_TRUE(dialog.shown.empty());
  EXPECT_EQ(toolkit.calls, std::vector<std::string>{"end"});
  EXPECT_EQ(ValidationsSinceForget(), 0);
}

// A failure inside the track recognition: its message, with the
// application's title and no icon, and then the program ends; the open
// command goes no further.
TEST_F(FileCommands, FailureInTrackTestEndsTheProgram) {
  window.OnTrackChange([] { throw std::runtime_error(": the track box is gone"); });
  const std::string path = folder.File("BRISTOL/b.stg");
  WriteWhole(path, BristolSetup());
  Forget();
  dialog.answers.push_back(path);
  editor.mnuOpen_Click();
  const Notice trapped{"Track test error: the track box is gone", "Gridvane", NoticeIcon::None};
  EXPECT_EQ(toolkit.messages, std::vector<Notice>{trapped});
  EXPECT_EQ(toolkit.calls, (std::vector<std::string>{"message", "end"}));
  EXPECT_TRUE(editor.Ended());
  EXPECT_EQ(window.FieldText(23), "400") << "the open itself completed";
  EXPECT_EQ(ValidationsSinceForget(), 0) << "no full validation after the trap";
}

}  // namespace
}  // namespace gridvane::testing
