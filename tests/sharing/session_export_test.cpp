// The window's setup shared through the session, on files in memory: an
// export written whole (or refused, or failed, leaving nothing), the file
// it proposes, and a JSON file imported back into what the boxes held.

#include "sharing/session_export.h"

#include <gtest/gtest.h>

#include <string>

#include "common/full_path.h"
#include "editor/edit_session.h"
#include "setupfile/setup_codec.h"
#include "sharing/setup_import.h"
#include "support/default_texts.h"
#include "support/fake_dialog.h"
#include "support/fake_file_system.h"
#include "support/fake_toolkit.h"

namespace gridvane::testing {
namespace {

const std::string kSetup = "/sim/BRISTOL/race.stg";

// A session on files in memory that has opened kSetup, the default setup
// with LF Tire 45 and the comment "soft".
struct ShareDesk {
  ShareDesk() : session(toolkit, dialog, files) {
    auto texts = DefaultTexts();
    texts[0] = "45";
    files.Put(kSetup, EncodeSetup(texts, "soft", "RACE.STG").value());
    session.Start();
    dialog.answers.push_back(kSetup);
    session.Open();
  }

  FakeToolkit toolkit;
  FakeDialog dialog;
  FakeFileSystem files;
  EditSession session;
};

TEST(SessionExport, WritesEachFormatWholeAndAJsonExportImportsBack) {
  for (const ExportFormat& format : ExportFormats()) {
    ShareDesk desk;
    const std::string out = "/sim/BRISTOL/race" + std::string(format.extension);
    EXPECT_EQ(ProposedExportPath(desk.session, format), out) << format.name;
    EXPECT_EQ(ExportBoxesTo(desk.session, format, desk.files, out), std::nullopt) << format.name;
    // The export goes where the system would put it: on Windows a path
    // with no drive gets the current one.
    EXPECT_EQ(desk.files.Bytes(FullPath(out)), ExportBoxes(desk.session, format).value()) << format.name;
  }

  ShareDesk desk;
  desk.session.EditMemo("hard");
  const ExportFormat& json = *ExportFormatNamed("json");
  ASSERT_EQ(ExportBoxesTo(desk.session, json, desk.files, "/sim/BRISTOL/out.json"), std::nullopt);
  const auto back = ImportSetupFile(desk.files, FullPath("/sim/BRISTOL/out.json"));
  ASSERT_TRUE(back);
  const auto boxes = desk.session.SetupInBoxes();
  ASSERT_TRUE(boxes);
  EXPECT_EQ(back->values, boxes->values);
  EXPECT_EQ(back->comment, "hard");
  EXPECT_EQ(back->nameField, "RACE.STG");  // the setup file's own
}

TEST(SessionExport, RefusesTheSetupFileAndLeavesNothingAfterAFailure) {
  ShareDesk desk;
  const ExportFormat& csv = *ExportFormatNamed("csv");
  const std::string onDisk = desk.files.Bytes(kSetup).value();
  EXPECT_EQ(ExportBoxesTo(desk.session, csv, desk.files, "/sim/BRISTOL/./x/../race.stg"),
            (Notice{"The setup cannot be exported: it would replace the setup file itself", "Export",
                    NoticeIcon::Exclamation}));
  EXPECT_EQ(desk.files.Bytes(kSetup), onDisk);

  desk.files.FailEveryStep(FakeFileSystem::Fault::Error);
  const auto failed = ExportBoxesTo(desk.session, csv, desk.files, "/sim/BRISTOL/out.csv");
  ASSERT_TRUE(failed);
  EXPECT_TRUE(failed->text.starts_with("The setup cannot be exported: ")) << failed->text;
  desk.files.FailAt(0);
  EXPECT_EQ(desk.files.Bytes(FullPath("/sim/BRISTOL/out.csv")), std::nullopt);
}

TEST(SessionExport, ACommentTheFileCannotHoldIsNoExport) {
  ShareDesk desk;
  desk.session.EditMemo(std::string(32768, 'x'));
  EXPECT_EQ(ExportBoxes(desk.session, *ExportFormatNamed("text")).error(),
            (Notice{"The setup cannot be exported: Comment longer than 32767 characters", "Export",
                    NoticeIcon::Exclamation}));
}

TEST(SessionExport, ProposesNoFileBeforeASetupIsOpenedOrSaved) {
  FakeToolkit toolkit;
  FakeDialog dialog;
  FakeFileSystem files;
  EditSession session(toolkit, dialog, files);
  session.Start();
  EXPECT_EQ(ProposedExportPath(session, *ExportFormatNamed("sheet")), "");
  const auto boxes = session.SetupInBoxes();
  ASSERT_TRUE(boxes);
  EXPECT_EQ(boxes->nameField, std::string(8, '\0'));  // no file: no name
}

TEST(ImportSetupFile, SaysWhyAFileCannotBeImported) {
  FakeFileSystem files;
  files.Put("/sim/bad.json", "[1, 2]");
  const auto missing = ImportSetupFile(files, "/sim/missing.json");
  ASSERT_FALSE(missing);
  EXPECT_TRUE(missing.error().starts_with("the file cannot be read (")) << missing.error();
  const auto bad = ImportSetupFile(files, "/sim/bad.json");
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error(), ImportSetupJson("[1, 2]").error());
}

TEST(ImportSetupFile, AFileLongerThanAnySetupsJsonIsRefusedAfterReadingOnlyThatMuch) {
  FakeFileSystem files;
  files.Put("/sim/huge.json", std::string(4 * kMostSetupJsonBytes, ' '));
  files.Put("/sim/just.json", std::string(kMostSetupJsonBytes, ' '));
  files.ResetCounts();
  const auto huge = ImportSetupFile(files, "/sim/huge.json");
  ASSERT_FALSE(huge);
  EXPECT_EQ(huge.error(), "the file is too large (a setup's JSON is at most 1048576 bytes)");
  EXPECT_LT(files.BytesRequested(), 2 * kMostSetupJsonBytes);
  // At the limit the file is read, and judged as JSON.
  const auto just = ImportSetupFile(files, "/sim/just.json");
  ASSERT_FALSE(just);
  EXPECT_EQ(just.error(), ImportSetupJson(std::string(kMostSetupJsonBytes, ' ')).error());
}

}  // namespace
}  // namespace gridvane::testing
