// What a user does with the garage's rows, as the script and the Garage
// window both reach it: opening one in the edit session, setting rows side
// by side, copying one to other tracks.

#include "garage/garage_browser.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "editor/file_messages.h"
#include "garage/garage_messages.h"
#include "garage/garage_row_reader.h"
#include "garage/setup_files_found.h"
#include "garage_fixture.h"
#include "support/fake_dialog.h"
#include "support/fake_toolkit.h"
#include "support/file_bytes.h"

namespace gridvane {
namespace {

using garage_fixture::SetupBytes;
using testing::FakeDialog;
using testing::FakeToolkit;
using testing::ReadWhole;
using testing::TempFolder;

constexpr int kBristol = 2;
constexpr int kMartinsville = 7;

// A started edit session beside a garage of its own folder.
struct Desk {
  Desk() : session(toolkit, dialog, files), browser(files) { session.Start(); }

  // The row of `file` (the rows are in path order).
  std::size_t Row(const std::string& file) const {
    for (std::size_t k = 0; k < browser.Rows().size(); ++k) {
      if (browser.Rows()[k].file == file) return k;
    }
    ADD_FAILURE() << "no row " << file;
    return 0;
  }

  TempFolder folder;
  FakeToolkit toolkit;
  FakeDialog dialog;
  PosixFileSystem files;
  EditSession session;
  GarageBrowser browser;
};

std::array<std::string, kFieldCount> TextsWith(int field, const std::string& text) {
  auto texts = testing::DefaultTexts();
  texts[static_cast<std::size_t>(field)] = text;
  return texts;
}

// The question comes only when the session holds changes not yet saved;
// No opens nothing.
TEST(GarageBrowser, OpeningARowAsksFirstWhenChangesAreNotSaved) {
  const struct {
    const char* what;
    bool edited;
    bool answer;
    bool asked;
    bool opened;
  } cases[] = {
      {"nothing changed", false, true, false, true},
      {"changed, Yes", true, true, true, true},
      {"changed, No", true, false, true, false},
  };
  for (const auto& c : cases) {
    Desk desk;
    desk.folder.Write("bristol/race.stg", SetupBytes("from the garage", "RACE.STG", TextsWith(5, "-250")));
    ASSERT_TRUE(desk.browser.Scan(desk.folder.Path()));
    if (c.edited) desk.session.EditMemo("typed");
    desk.toolkit.answers.push_back(c.answer);

    desk.browser.Open(desk.session, desk.Row("bristol/race.stg"));

    const std::vector<Notice> asked = c.asked ? std::vector<Notice>{UnsavedChangesQuestion()} : std::vector<Notice>{};
    EXPECT_EQ(desk.toolkit.messages, asked) << c.what;
    EXPECT_EQ(desk.session.Window().MemoText(), c.opened ? "from the garage" : "typed") << c.what;
    EXPECT_EQ(desk.session.Window().FieldText(5), c.opened ? "-250" : "-270") << c.what;
    EXPECT_EQ(desk.session.Window().TrackText(), c.opened ? "Bristol" : "Atlanta") << c.what;
    EXPECT_EQ(desk.session.Core().FileName(), c.opened ? desk.folder.Path("bristol/race.stg") : "") << c.what;
    EXPECT_EQ(desk.session.AnyChanged(), !c.opened) << c.what;
    EXPECT_TRUE(desk.dialog.shown.empty()) << c.what;
    desk.toolkit.answers.clear();
  }
}

TEST(GarageBrowser, RowsSideBySideAreTheirFilesValuesAndComments) {
  Desk desk;
  desk.folder.Write("a.stg", SetupBytes("first", "A.STG"));
  desk.folder.Write("b.stg", SetupBytes("second", "B.STG", TextsWith(5, "-250")));
  desk.folder.Write("short.stg", "too short");
  ASSERT_TRUE(desk.browser.Scan(desk.folder.Path()));

  const auto grid = desk.browser.SideBySideOf({desk.Row("b.stg"), desk.Row("a.stg")});
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->Names(), (std::vector<std::string>{"b.stg", "a.stg"}));
  EXPECT_EQ(grid->ShownRows(true), (std::vector<int>{5, kCommentRow}));
  EXPECT_EQ(grid->Parameters()[5].columns[1].difference, -20);
  EXPECT_EQ(grid->Comment().texts, (std::vector<std::string>{"second", "first"}));

  const auto unreadable = desk.browser.SideBySideOf({desk.Row("a.stg"), desk.Row("short.stg")});
  ASSERT_FALSE(unreadable);
  EXPECT_EQ(unreadable.error(), (Notice{"short.stg could not be read as a setup, so it cannot be compared.",
                                        "Compare Side by Side", NoticeIcon::Information}));
}

// A copy onto a file already there replaces it only after one question
// naming every such file; the other copies are made either way.
TEST(GarageBrowser, CopiesReplaceExistingFilesOnlyAfterAQuestion) {
  const struct {
    const char* what;
    bool answer;
    CopyOutcome bristol;
  } cases[] = {
      {"Yes", true, CopyOutcome::Copied},
      {"No", false, CopyOutcome::Exists},
  };
  for (const auto& c : cases) {
    Desk desk;
    const std::string original = SetupBytes("qualifying", "RACE.STG");
    desk.folder.Write("atlanta/race.stg", original);
    const std::string before = SetupBytes("older", "RACE.STG");
    desk.folder.Write("bristol/race.stg", before);
    ASSERT_TRUE(desk.browser.Scan(desk.folder.Path()));
    desk.toolkit.answers.push_back(c.answer);

    const auto copies =
        desk.browser.CopyToTracks(desk.toolkit, desk.Row("atlanta/race.stg"), {kBristol, kMartinsville});

    ASSERT_EQ(copies.size(), 2u) << c.what;
    EXPECT_EQ(copies[0].outcome, c.bristol) << c.what;
    EXPECT_EQ(copies[1].outcome, CopyOutcome::Copied) << c.what;
    EXPECT_EQ(desk.toolkit.messages, std::vector<Notice>{ReplaceCopiesQuestion({desk.folder.Path("bristol/race.stg")})})
        << c.what;
    EXPECT_EQ(desk.toolkit.messages.front().defaultAnswer, Answer::No) << "Enter keeps the files";
    EXPECT_EQ(ReadWhole(desk.folder / "bristol/race.stg"), c.answer ? original : before) << c.what;
    EXPECT_EQ(ReadWhole(desk.folder / "mrtnsvil/race.stg"), original) << c.what;
  }
}

TEST(GarageBrowser, CopiesThatFailAreToldInOneMessage) {
  Desk desk;
  desk.folder.Write("atlanta/race.stg", SetupBytes("qualifying", "RACE.STG"));
  desk.folder.Write("mrtnsvil", "a file where the track's folder would be");
  ASSERT_TRUE(desk.browser.Scan(desk.folder.Path()));

  const auto copies = desk.browser.CopyToTracks(desk.toolkit, desk.Row("atlanta/race.stg"), {kBristol, kMartinsville});

  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(copies[0].outcome, CopyOutcome::Copied);
  EXPECT_EQ(copies[1].outcome, CopyOutcome::Failed);
  EXPECT_EQ(copies[1].path, desk.folder.Path("mrtnsvil/race.stg"));
  ASSERT_EQ(desk.toolkit.messages.size(), 1u);
  const Notice& told = desk.toolkit.messages[0];
  EXPECT_EQ(told.title, "Copy to Tracks");
  EXPECT_EQ(told.icon, NoticeIcon::Exclamation);
  EXPECT_EQ(told.text, "Could not copy the setup to:\n" + copies[1].path + ": " + copies[1].message);
  EXPECT_FALSE(copies[1].message.empty());
}

TEST(GarageBrowser, AFolderThatCannotBeListedIsToldWithTheSystemsWords) {
  Desk desk;
  const std::string missing = desk.folder.Path("missing");
  const auto scanned = desk.browser.Scan(missing);
  ASSERT_FALSE(scanned);
  EXPECT_EQ(scanned.error().title, "Garage");
  EXPECT_EQ(scanned.error().icon, NoticeIcon::Exclamation);
  EXPECT_EQ(scanned.error().text.rfind("Cannot read the folder " + missing + ": ", 0), 0u) << scanned.error().text;
  EXPECT_GT(scanned.error().text.size(), ("Cannot read the folder " + missing + ": ").size());
}

// The shown rows follow the search, the track and the sort together.
TEST(GarageBrowser, ShownRowsFollowTheSearchTheTrackAndTheSort) {
  Desk desk;
  desk.folder.Write("bristol/a.stg", SetupBytes("wet"));
  desk.folder.Write("bristol/b.stg", SetupBytes("dry"));
  desk.folder.Write("atlanta/c.stg", SetupBytes("wet"));
  ASSERT_TRUE(desk.browser.Scan(desk.folder.Path()));
  auto shownFiles = [&] {
    std::vector<std::string> files;
    for (const std::size_t k : desk.browser.Shown()) files.push_back(desk.browser.Rows()[k].file);
    return files;
  };
  EXPECT_EQ(shownFiles(), (std::vector<std::string>{"atlanta/c.stg", "bristol/a.stg", "bristol/b.stg"}));
  desk.browser.SetSort({RowColumn::File}, true);
  desk.browser.SetSearch("WET");
  EXPECT_EQ(shownFiles(), (std::vector<std::string>{"bristol/a.stg", "atlanta/c.stg"}));
  desk.browser.SetTrack(kBristol);
  EXPECT_EQ(shownFiles(), (std::vector<std::string>{"bristol/a.stg"}));
}

// A rescan's new and rewritten setups are the versions to keep; a file
// removed, one untouched and one that holds no setup are not.
TEST(GarageBrowser, TheSetupsARescanSawChangeAreTheOnesToKeep) {
  Desk desk;
  desk.folder.Write("a.stg", SetupBytes("a"));
  desk.folder.Write("b.stg", SetupBytes("b"));
  desk.folder.Write("gone.stg", SetupBytes("gone"));
  ASSERT_TRUE(desk.browser.Scan(desk.folder.Path()));

  desk.folder.Write("b.stg", SetupBytes("b rewritten at another size"));
  desk.folder.Write("c.stg", SetupBytes("c"));
  desk.folder.Write("cut.stg", "not a setup");
  std::filesystem::remove(desk.folder / "gone.stg");
  const auto changes = desk.browser.Rescan(/*keepVersions=*/true);
  ASSERT_TRUE(changes);

  std::vector<std::string> kept;
  for (const KeptVersion& version : changes->versions) {
    kept.push_back(version.path);
    EXPECT_EQ(std::optional<std::string>(version.bytes), testing::ReadWhole(version.path)) << version.path;
  }
  EXPECT_EQ(kept, (std::vector<std::string>{desk.browser.FullPathOf("b.stg"), desk.browser.FullPathOf("c.stg")}));
  // Nothing changed since: nothing to keep.
  EXPECT_TRUE(desk.browser.Rescan(true).value().versions.empty());
}

// The reader hands over the bytes the row was read from, and none for a
// file that holds no setup.
TEST(GarageBrowser, TheReaderGivesTheBytesItRead) {
  TempFolder folder;
  const std::string setup = SetupBytes("kept as it was read", "A.STG");
  folder.Write("a.stg", setup + "bytes past the setup");
  folder.Write("cut.stg", "not a setup");
  PosixFileSystem files;
  const auto listing = FindSetupFiles(files, folder.Path());
  ASSERT_TRUE(listing);
  ASSERT_EQ(listing->files.size(), 2u);
  GarageRowReader reader(files, kCatalogue, folder.Path());
  std::string bytes = "left from before";
  EXPECT_EQ(reader.Read(listing->files[0], &bytes).comment, "kept as it was read");
  EXPECT_EQ(bytes, setup);
  EXPECT_TRUE(reader.Read(listing->files[1], &bytes).error.has_value());
  EXPECT_EQ(bytes, "");
}

// The parameter columns shown beside the rows, as the header's menu and
// `garage-column` change them: ascending whatever the order asked, a field
// outside the table ignored, and kept when another folder is read.
TEST(GarageBrowser, ShownFieldsFollowWhatIsAskedInTheirOwnOrder) {
  Desk desk;
  EXPECT_EQ(desk.browser.ShownFields(), std::vector<int>{});
  const struct {
    int field;
    bool shown;
    std::vector<int> after;
  } steps[] = {
      {14, true, {14}},
      {0, true, {0, 14}},
      {14, true, {0, 14}},
      {kFieldCount, true, {0, 14}},
      {-1, true, {0, 14}},
      {32, true, {0, 14, 32}},
      {0, false, {14, 32}},
      {5, false, {14, 32}},
      {kFieldCount, false, {14, 32}},
  };
  for (const auto& step : steps) {
    desk.browser.ShowField(step.field, step.shown);
    EXPECT_EQ(desk.browser.ShownFields(), step.after) << step.field << (step.shown ? " on" : " off");
  }
  desk.folder.Write("race.stg", SetupBytes());
  ASSERT_TRUE(desk.browser.Scan(desk.folder.Path()));
  EXPECT_EQ(desk.browser.ShownFields(), (std::vector<int>{14, 32}));
}

}  // namespace
}  // namespace gridvane
