// Every version of a setup the session sees goes to its recorder: the bytes
// each open read, the bytes each successful save wrote, and what
// another program wrote into the remembered file once that is noticed; a
// failed or cancelled command hands over nothing.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/edit_session.h"
#include "hand_made_setup.h"
#include "support/fake_dialog.h"
#include "support/fake_file_system.h"
#include "support/fake_recorder.h"
#include "support/fake_toolkit.h"

namespace gridvane::testing {
namespace {

using Kept = FakeRecorder::Kept;

const std::string kPath = "/sim/BRISTOL/race.stg";
// Bytes past the setup, which no version holds.
const std::string kOpened = SetupBytes(50, "soft", "tail");

// A started session on files in memory, recording into the double.
struct RecordingDesk {
  RecordingDesk() : session(toolkit, dialog, files, recorder) {
    files.Put(kPath, kOpened);
    session.Start();
  }

  void Open(const std::string& path) {
    dialog.answers.push_back(path);
    session.Open();
  }
  void Save(const std::string& path) {
    dialog.answers.push_back(path);
    session.Save();
  }

  FakeRecorder recorder;  // before the session, which hands it versions
  FakeToolkit toolkit;
  FakeDialog dialog;
  FakeFileSystem files;
  EditSession session;
};

TEST(VersionRecording, EachOpenRecordsTheBytesItRead) {
  RecordingDesk desk;
  EXPECT_TRUE(desk.recorder.versions.empty());  // start-up opens nothing
  desk.Open(kPath);
  desk.files.Put("/sim/other.st1", SetupBytes(7, ""));
  desk.session.OpenPath("/sim/other.st1");
  EXPECT_EQ(desk.recorder.versions, (std::vector<Kept>{{kPath, SetupBytes(50, "soft"), VersionSource::Opened},
                                                       {"/sim/other.st1", SetupBytes(7, ""), VersionSource::Opened}}));
}

TEST(VersionRecording, AnOpenThatFailsOrIsCancelledRecordsNothing) {
  const struct {
    const char* what;
    std::function<void(RecordingDesk&)> open;
  } cases[] = {
      {"no such file", [](RecordingDesk& d) { d.Open("/sim/missing.stg"); }},
      {"too short for its comment",
       [](RecordingDesk& d) {
         d.files.Put("/sim/short.stg", kOpened.substr(0, 146));
         d.Open("/sim/short.stg");
       }},
      {"cancelled",
       [](RecordingDesk& d) {
         d.dialog.answers.push_back(std::nullopt);
         d.session.Open();
       }},
  };
  for (const auto& c : cases) {
    RecordingDesk desk;
    c.open(desk);
    EXPECT_TRUE(desk.recorder.versions.empty()) << c.what;
  }
}

TEST(VersionRecording, ASaveRecordsTheSetupItWrote) {
  RecordingDesk desk;
  desk.Open(kPath);
  desk.session.EditMemo("mine");
  desk.Save(kPath);
  ASSERT_EQ(desk.files.Bytes(kPath), SetupBytes(50, "mine", "tail"));
  ASSERT_EQ(desk.recorder.versions.size(), 2u);
  EXPECT_EQ(desk.recorder.versions[1], (Kept{kPath, SetupBytes(50, "mine"), VersionSource::Saved}));

  // A new file gets its own name field, and its version holds it.
  desk.Save("/sim/BRISTOL/qual.stg");
  std::string qual = SetupBytes(50, "mine");
  qual.replace(128, 8, std::string("QUAL.STG", 8));
  ASSERT_EQ(desk.files.Bytes("/sim/BRISTOL/qual.stg"), qual);
  ASSERT_EQ(desk.recorder.versions.size(), 3u);
  EXPECT_EQ(desk.recorder.versions[2], (Kept{"/sim/BRISTOL/qual.stg", qual, VersionSource::Saved}));
}

TEST(VersionRecording, AnotherProgramWritingTheFileJustAfterASaveIsAChangeNotTheSavedVersion) {
  RecordingDesk desk;
  desk.Open(kPath);
  desk.session.EditMemo("mine");
  // Once the file holds this save's setup, the next read of it, whoever
  // makes it, finds that another program has saved it since.
  bool written = false;
  desk.files.OnOpenForReading([&](const std::string& path) {
    if (path != kPath || written || desk.files.Bytes(kPath) != SetupBytes(50, "mine", "tail")) return;
    written = true;
    desk.files.Put(kPath, SetupBytes(45, "theirs"));
  });
  desk.Save(kPath);
  desk.toolkit.answers = {false};
  desk.session.Activate();
  EXPECT_EQ(desk.recorder.versions, (std::vector<Kept>{{kPath, SetupBytes(50, "soft"), VersionSource::Opened},
                                                       {kPath, SetupBytes(50, "mine"), VersionSource::Saved},
                                                       {kPath, SetupBytes(45, "theirs"), VersionSource::Changed}}));
  EXPECT_EQ(desk.session.Window().MemoText(), "mine");  // No kept the window
}

TEST(VersionRecording, ASaveThatFailsOrIsCancelledRecordsNothing) {
  const struct {
    const char* what;
    std::function<void(RecordingDesk&)> save;
    std::size_t messages;  // the save's error, when it has one
  } cases[] = {
      {"a refused name", [](RecordingDesk& d) { d.Save("/sim/BRISTOL/notes.txt"); }, 1},
      {"every write failing",
       [](RecordingDesk& d) {
         d.files.FailEveryStep(FakeFileSystem::Fault::Error);
         d.Save("/sim/BRISTOL/qual.stg");
       },
       1},
      {"cancelled",
       [](RecordingDesk& d) {
         d.dialog.answers.push_back(std::nullopt);
         d.session.Save();
       },
       0},
  };
  for (const auto& c : cases) {
    RecordingDesk desk;
    desk.Open(kPath);
    desk.session.EditMemo("mine");
    c.save(desk);
    EXPECT_EQ(desk.toolkit.messages.size(), c.messages) << c.what;
    EXPECT_EQ(desk.recorder.versions.size(), 1u) << c.what;  // the open's alone
  }
}

TEST(VersionRecording, AChangeByAnotherProgramIsRecordedOnceWhenNoticed) {
  RecordingDesk desk;
  desk.Open(kPath);
  desk.files.Put(kPath, SetupBytes(45, "hard", "tail"));
  desk.toolkit.answers = {false};
  desk.session.Activate();
  desk.session.Activate();  // the same change is not raised, nor recorded, again
  EXPECT_EQ(desk.recorder.versions, (std::vector<Kept>{{kPath, SetupBytes(50, "soft"), VersionSource::Opened},
                                                       {kPath, SetupBytes(45, "hard"), VersionSource::Changed}}));
  EXPECT_EQ(desk.session.Window().FieldText(0), "50");  // No kept the window
}

TEST(VersionRecording, YesToReloadRecordsTheChangeThenTheOpen) {
  RecordingDesk desk;
  desk.Open(kPath);
  desk.files.Put(kPath, SetupBytes(45, "hard"));
  desk.toolkit.answers = {true};
  desk.session.Activate();
  EXPECT_EQ(desk.recorder.versions, (std::vector<Kept>{{kPath, SetupBytes(50, "soft"), VersionSource::Opened},
                                                       {kPath, SetupBytes(45, "hard"), VersionSource::Changed},
                                                       {kPath, SetupBytes(45, "hard"), VersionSource::Opened}}));
}

TEST(VersionRecording, NoChangeOrAFileGoneRecordsNothing) {
  const struct {
    const char* what;
    std::function<void(FakeFileSystem&)> otherProgram;
  } cases[] = {
      {"untouched", [](FakeFileSystem&) {}},
      {"the same bytes written again", [](FakeFileSystem& f) { f.Put(kPath, kOpened); }},
      {"only bytes past the setup changed", [](FakeFileSystem& f) { f.Put(kPath, SetupBytes(50, "soft", "TAIL")); }},
      {"deleted", [](FakeFileSystem& f) { f.Take(kPath); }},
  };
  for (const auto& c : cases) {
    RecordingDesk desk;
    desk.Open(kPath);
    c.otherProgram(desk.files);
    desk.session.Activate();
    EXPECT_EQ(desk.recorder.versions.size(), 1u) << c.what;
  }
}

TEST(VersionRecording, SavingOverAChangedFileRecordsTheChangeBeforeAsking) {
  RecordingDesk desk;
  desk.Open(kPath);
  desk.files.Put(kPath, SetupBytes(45, "hard"));
  desk.toolkit.answers = {false};
  desk.Save(kPath);  // No: nothing written
  ASSERT_EQ(desk.files.Bytes(kPath), SetupBytes(45, "hard"));
  EXPECT_EQ(desk.recorder.versions, (std::vector<Kept>{{kPath, SetupBytes(50, "soft"), VersionSource::Opened},
                                                       {kPath, SetupBytes(45, "hard"), VersionSource::Changed}}));

  desk.toolkit.answers = {true};
  desk.Save(kPath);  // Yes: the change is kept again (a store keeps it once), then the save
  ASSERT_EQ(desk.recorder.versions.size(), 4u);
  EXPECT_EQ(desk.recorder.versions[2], (Kept{kPath, SetupBytes(45, "hard"), VersionSource::Changed}));
  EXPECT_EQ(desk.recorder.versions[3], (Kept{kPath, SetupBytes(50, "soft"), VersionSource::Saved}));
}

}  // namespace
}  // namespace gridvane::testing
