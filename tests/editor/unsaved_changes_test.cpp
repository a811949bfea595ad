// Changes not saved are never lost without a question, on real files:
// File > Exit (and closing the window, which the window sends here) asks
// whether to save them first, File > Open whether to lose them.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <optional>
#include <string>

#include "editor/edit_session.h"
#include "editor/file_messages.h"
#include "hand_made_setup.h"
#include "setupfile/system_file_system.h"
#include "support/fake_dialog.h"
#include "support/fake_toolkit.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace gridvane::testing {
namespace {

const Notice kFileQuestion{"Save changes to race.stg before closing?", "Unsaved Changes", NoticeIcon::Question,
                           Answer::Save};
const Notice kNoFileQuestion{"Save changes to the setup before closing?", "Unsaved Changes", NoticeIcon::Question,
                             Answer::Save};

// A started session on the real file system in a folder of its own.
struct ExitDesk {
  ExitDesk() : session(toolkit, dialog, files) { session.Start(); }

  // Opens BRISTOL/race.stg, holding an LF tire of 50.
  void OpenRace() {
    WriteWhole(race, SetupBytes(50, "soft"));
    dialog.answers.push_back(race);
    session.Open();
    ASSERT_EQ(session.Window().FieldText(0), "50");
    ASSERT_FALSE(session.AnyChanged());
  }
  // The LF tire typed in as the user types it.
  void TypeLfTire(const std::string& text) {
    session.ClickField(0);
    session.TypeInput(text);
    ASSERT_TRUE(session.AnyChanged());
  }
  // The LF tire byte of the file at `path`, or -1 when there is no file.
  static int LfTireIn(const std::string& path) {
    const auto bytes = ReadWhole(path);
    return bytes && bytes->size() > 48 ? static_cast<unsigned char>((*bytes)[48]) : -1;
  }

  TempFolder folder;
  const std::string race = folder.File("BRISTOL/race.stg");
  FakeToolkit toolkit;
  FakeDialog dialog;
  SystemFileSystem files;
  EditSession session;
};

TEST(ExitQuestion, NothingChangedEndsAtOnceWithoutAQuestion) {
  for (const bool opened : {false, true}) {
    SCOPED_TRACE(opened ? "a setup opened" : "the setup of start-up");
    ExitDesk desk;
    if (opened) desk.OpenRace();
    desk.toolkit.messages.clear();
    desk.session.Exit();
    EXPECT_TRUE(desk.session.Core().Ended());
    EXPECT_TRUE(desk.toolkit.messages.empty());
  }
}

TEST(ExitQuestion, OfASetupFileSavesIntoItDiscardsOrStays) {
  struct Case {
    const char* name;
    Answer answer;
    bool ended;
    int lfTireInFile;
  };
  const Case cases[] = {
      {"Save writes the file without the dialog, then ends", Answer::Save, true, 45},
      {"Discard ends and writes nothing", Answer::Discard, true, 50},
      {"Cancel stays and writes nothing", Answer::Cancel, false, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExitDesk desk;
    desk.OpenRace();
    desk.TypeLfTire("45");
    desk.toolkit.messages.clear();
    desk.toolkit.saveDiscardCancelAnswers.push_back(c.answer);
    desk.session.Exit();
    EXPECT_EQ(desk.toolkit.messages, std::vector<Notice>{kFileQuestion});
    EXPECT_EQ(desk.session.Core().Ended(), c.ended);
    EXPECT_EQ(ExitDesk::LfTireIn(desk.race), c.lfTireInFile);
    EXPECT_EQ(desk.dialog.shown.size(), 1u);  // the open's alone
    // What stays keeps the edit.
    if (!c.ended) {
      EXPECT_EQ(desk.session.Window().FieldText(0), "45");
    }
  }
}

TEST(ExitQuestion, OfASetupWithoutFileSavesThroughSaveAs) {
  struct Case {
    const char* name;
    std::optional<std::string> chosen;  // in the save dialog, relative to the folder
    bool ended;
  };
  const Case cases[] = {
      {"a name chosen: written there, then ends", "new.stg", true},
      {"the dialog cancelled: stays", std::nullopt, false},
      {"a name the save refuses: stays", "new.txt", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExitDesk desk;
    desk.TypeLfTire("45");
    desk.toolkit.messages.clear();
    desk.toolkit.saveDiscardCancelAnswers.push_back(Answer::Save);
    const std::string chosen = c.chosen ? desk.folder / *c.chosen : std::string();
    desk.dialog.answers.push_back(c.chosen ? std::optional<std::string>(chosen) : std::nullopt);
    desk.session.Exit();
    ASSERT_FALSE(desk.toolkit.messages.empty());
    EXPECT_EQ(desk.toolkit.messages.front(), kNoFileQuestion);
    ASSERT_EQ(desk.dialog.shown.size(), 1u);
    EXPECT_EQ(desk.dialog.shown.front().action, FileRequest::Action::Save);
    EXPECT_EQ(desk.session.Core().Ended(), c.ended);
    if (c.ended) {
      EXPECT_EQ(ExitDesk::LfTireIn(chosen), 45);
    } else {
      EXPECT_TRUE(desk.session.AnyChanged());
    }
  }
}

TEST(ExitQuestion, AFailedSaveIsToldAndKeepsTheProgramRunning) {
  ExitDesk desk;
  desk.OpenRace();
  desk.TypeLfTire("45");
  // The setup's folder is gone: the save cannot make its file there.
  std::filesystem::remove_all(desk.folder / "BRISTOL");
  desk.toolkit.messages.clear();
  desk.toolkit.saveDiscardCancelAnswers.push_back(Answer::Save);
  desk.session.Exit();
  ASSERT_EQ(desk.toolkit.messages.size(), 2u);
  EXPECT_EQ(desk.toolkit.messages[0], kFileQuestion);
  EXPECT_EQ(desk.toolkit.messages[1].title, "Save File Error");
  EXPECT_FALSE(desk.session.Core().Ended());
  EXPECT_TRUE(desk.session.AnyChanged());
  EXPECT_EQ(desk.session.Window().FieldText(0), "45");

  // Asked again, Discard ends.
  desk.toolkit.saveDiscardCancelAnswers.push_back(Answer::Discard);
  desk.session.Exit();
  EXPECT_TRUE(desk.session.Core().Ended());
}

TEST(ExitQuestion, SavingOverAnotherProgramsChangeAsksFirstAndNoStays) {
  ExitDesk desk;
  desk.OpenRace();
  desk.TypeLfTire("45");
  WriteWhole(desk.race, SetupBytes(40, "hard"));
  desk.toolkit.messages.clear();
  desk.toolkit.saveDiscardCancelAnswers.push_back(Answer::Save);
  desk.toolkit.answers.push_back(false);
  desk.session.Exit();
  ASSERT_EQ(desk.toolkit.messages.size(), 2u);
  EXPECT_EQ(desk.toolkit.messages[1], ReplaceQuestion());
  EXPECT_FALSE(desk.session.Core().Ended());
  EXPECT_EQ(ExitDesk::LfTireIn(desk.race), 40);
}

TEST(ExitQuestion, AfterASaveNothingIsAskedAndTheSavedNameIsTheOneAsked) {
  ExitDesk desk;
  desk.OpenRace();
  desk.TypeLfTire("45");
  const std::string other = desk.folder / "Other.STG";
  desk.dialog.answers.push_back(other);
  desk.session.Save();
  desk.TypeLfTire("40");
  desk.toolkit.messages.clear();
  desk.toolkit.saveDiscardCancelAnswers.push_back(Answer::Cancel);
  desk.session.Exit();
  ASSERT_EQ(desk.toolkit.messages.size(), 1u);
  EXPECT_EQ(desk.toolkit.messages[0].text, "Save changes to Other.STG before closing?");
  // Undone to what was saved: nothing left to ask about.
  desk.session.Undo();
  desk.toolkit.messages.clear();
  desk.session.Exit();
  EXPECT_TRUE(desk.toolkit.messages.empty());
  EXPECT_TRUE(desk.session.Core().Ended());
}

TEST(OpenOverChanges, AsksOnceAFileIsChosenAndNoOpensNothing) {
  struct Case {
    const char* name;
    bool changed;
    bool chosen;                 // a file chosen in the open dialog, or cancelled
    std::optional<bool> answer;  // the question's answer; nothing: not asked
    bool opened;
  };
  const Case cases[] = {
      {"nothing changed: opened without a question", false, true, std::nullopt, true},
      {"changes, Yes: opened", true, true, true, true},
      {"changes, No: the boxes keep them", true, true, false, false},
      {"changes, the dialog cancelled: nothing asked", true, false, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExitDesk desk;
    desk.OpenRace();
    if (c.changed) desk.TypeLfTire("45");
    const std::string other = desk.folder.Write("ATLANTA/other.stg", SetupBytes(40, "other"));
    desk.toolkit.messages.clear();
    desk.dialog.answers.push_back(c.chosen ? std::optional<std::string>(other) : std::nullopt);
    if (c.answer) desk.toolkit.answers.push_back(*c.answer);
    desk.session.Open();
    EXPECT_EQ(desk.toolkit.messages,
              c.answer ? std::vector<Notice>{UnsavedChangesQuestion()} : std::vector<Notice>{});
    EXPECT_EQ(desk.session.SetupPath(), c.opened ? other : desk.race);
    EXPECT_EQ(desk.session.Window().FieldText(0), c.opened ? "40" : c.changed ? "45" : "50");
    // What the next dialog proposes stays the file the boxes hold.
    EXPECT_EQ(desk.session.Core().FileName(), c.opened ? other : desk.race);
  }
}

}  // namespace
}  // namespace gridvane::testing
