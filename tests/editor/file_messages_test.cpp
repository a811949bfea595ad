// The messages for failed opens and saves, word for word, from the typed
// errors of the file layer.

#include "editor/file_messages.h"

#include <gtest/gtest.h>

namespace gridvane {
namespace {

// Enter gives the answer that keeps the user's work: a question that would
// lose it defaults to No, the close question to Save.
TEST(FileMessages, EveryQuestionDefaultsToTheAnswerThatKeepsTheWork) {
  struct Case {
    const char* name;
    Notice question;
    Answer keeps;
  } cases[] = {
      {"reload over changes not saved", ReloadQuestion(true), Answer::No},
      {"reload with nothing to lose", ReloadQuestion(false), Answer::Yes},
      {"save over another program's change", ReplaceQuestion(), Answer::No},
      {"open another setup over changes not saved", UnsavedChangesQuestion(), Answer::No},
      {"close with changes not saved", CloseQuestion("race.stg"), Answer::Save},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.question.icon, NoticeIcon::Question);
    EXPECT_EQ(c.question.defaultAnswer, c.keeps);
  }
  EXPECT_EQ(ReloadQuestion(true).text,
            "The setup file has been changed by another program. Reload it and lose your changes?");
  EXPECT_EQ(ReloadQuestion(false).text, "The setup file has been changed by another program. Reload it?");
  EXPECT_EQ(CloseQuestion("RACE.STG").text, "Save changes to RACE.STG before closing?");
  EXPECT_EQ(CloseQuestion("").text, "Save changes to the setup before closing?");
}

TEST(FileMessages, EveryFailedOpenShowsTheOneOpenMessage) {
  const Notice expected{"Error in opening file!", "Open File Error", NoticeIcon::Exclamation};
  for (const FileError& error : {FileError{FileErrorKind::System, "No such file or directory"},
                                 FileError{FileErrorKind::System, "Not a regular file"},
                                 FileError{FileErrorKind::NotASetup, "File shorter than 144 bytes"}}) {
    SCOPED_TRACE(error.description);
    EXPECT_EQ(OpenFailureNotice(error), expected);
  }
}

TEST(FileMessages, ImportAndExportFailuresSayWhyAfterTheFixedText) {
  EXPECT_EQ(ImportFailureNotice("no JSON"),
            (Notice{"The setup cannot be imported: no JSON", "Import", NoticeIcon::Exclamation}));
  EXPECT_EQ(ExportFailureNotice("Permission denied"),
            (Notice{"The setup cannot be exported: Permission denied", "Export", NoticeIcon::Exclamation}));
  EXPECT_EQ(KeptVersionName("/sim/race.stg", 12), "/sim/race.stg, version 12");
}

TEST(FileMessages, ASaveShowsItsRefusalOrTheFailureAfterTheFixedText) {
  struct Case {
    FileError error;
    Notice notice;
  } cases[] = {
      {{FileErrorKind::ExtensionRefused, ""},
       {"File must end in .ST*  !", "File Extention Error", NoticeIcon::Information}},
      {{FileErrorKind::NameRefused, ""}, {"File name Error!", "No Long File Name Error", NoticeIcon::Information}},
      {{FileErrorKind::System, "Permission denied"},
       {"Error in saving file! Permission denied", "Save File Error", NoticeIcon::Exclamation}},
      {{FileErrorKind::NotStorable, "Invalid argument"},
       {"Error in saving file! Invalid argument", "Save File Error", NoticeIcon::Exclamation}},
      // No description: nothing follows the fixed text, not even the blank.
      {{FileErrorKind::System, ""}, {"Error in saving file!", "Save File Error", NoticeIcon::Exclamation}},
      {{FileErrorKind::NotStorable, "Comment longer than 32767 characters"},
       {"Error in saving file! Comment longer than 32767 characters", "Save File Error", NoticeIcon::Exclamation}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notice.text);
    EXPECT_EQ(SaveFailureNotice(c.error), c.notice);
  }
}

TEST(FileMessages, AnUnexpectedFailureIsNamedWithItsDescription) {
  EXPECT_EQ(UnexpectedErrorNotice("std::bad_alloc"),
            (Notice{"Unexpected error: std::bad_alloc", "", NoticeIcon::Exclamation}));
}

}  // namespace
}  // namespace gridvane
