// The watch on the setup last opened or saved, on its own: what counts as
// another program's change, that each change is raised once, and when a
// save would write over one.

#include "editor/file_watch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "hand_made_setup.h"
#include "support/fake_file_system.h"

namespace gridvane::testing {
namespace {

const std::string kPath = "/sim/BRISTOL/race.stg";
const std::string kOpened = SetupBytes(50, "soft", "tail");

// A watch remembering kPath as opened with kOpened.
struct Watched {
  Watched() {
    files.Put(kPath, kOpened);
    watch.Remember(kPath, ReadStamp(files, kPath).value());
  }
  FakeFileSystem files;
  FileWatch watch;
};

TEST(FileWatch, JudgesAChangeByTheSetupsBytesAndTheFilesSize) {
  const struct {
    const char* what;
    std::function<void(FakeFileSystem&)> otherProgram;
    FileChange change;
  } cases[] = {
      {"untouched", [](FakeFileSystem&) {}, FileChange::None},
      {"the same bytes written again", [](FakeFileSystem& f) { f.Put(kPath, kOpened); }, FileChange::None},
      {"bytes past the setup, same size", [](FakeFileSystem& f) { f.Put(kPath, SetupBytes(50, "soft", "TAIL")); },
       FileChange::None},
      {"a value", [](FakeFileSystem& f) { f.Put(kPath, SetupBytes(45, "soft", "tail")); }, FileChange::Changed},
      {"the comment", [](FakeFileSystem& f) { f.Put(kPath, SetupBytes(50, "hard", "tail")); }, FileChange::Changed},
      {"the size", [](FakeFileSystem& f) { f.Put(kPath, SetupBytes(50, "soft", "tails")); }, FileChange::Changed},
      {"cut short", [](FakeFileSystem& f) { f.Put(kPath, kOpened.substr(0, 100)); }, FileChange::Changed},
      {"deleted", [](FakeFileSystem& f) { f.Take(kPath); }, FileChange::Gone},
      {"renamed away", [](FakeFileSystem& f) { f.Take(kPath, kPath + ".old"); }, FileChange::Gone},
      {"there but unreadable", [](FakeFileSystem& f) { f.Deny(kPath); }, FileChange::None},
  };
  for (const auto& c : cases) {
    Watched w;
    c.otherProgram(w.files);
    EXPECT_EQ(w.watch.NewChange(w.files), c.change) << c.what;
  }
}

TEST(FileWatch, RaisesEachChangeOnceAndAgainOnceItChangesFurther) {
  Watched w;
  w.files.Put(kPath, SetupBytes(45, "soft"));
  EXPECT_EQ(w.watch.NewChange(w.files), FileChange::Changed);
  EXPECT_EQ(w.watch.NewChange(w.files), FileChange::None);
  w.files.Put(kPath, SetupBytes(40, "soft"));
  EXPECT_EQ(w.watch.NewChange(w.files), FileChange::Changed);
  w.files.Take(kPath);
  EXPECT_EQ(w.watch.NewChange(w.files), FileChange::Gone);
  EXPECT_EQ(w.watch.NewChange(w.files), FileChange::None);
}

TEST(FileWatch, AFileBackAsItWasIsNoChangeAndItsNextChangeIsRaisedAgain) {
  Watched w;
  w.files.Put(kPath, SetupBytes(45, "soft"));
  ASSERT_EQ(w.watch.NewChange(w.files), FileChange::Changed);
  w.files.Put(kPath, kOpened);
  EXPECT_EQ(w.watch.NewChange(w.files), FileChange::None);
  w.files.Put(kPath, SetupBytes(45, "soft"));
  EXPECT_EQ(w.watch.NewChange(w.files), FileChange::Changed);
}

TEST(FileWatch, AnUnreadableFileIsLookedAtAgainLater) {
  Watched w;
  w.files.Put(kPath, SetupBytes(45, "soft"));
  w.files.Deny(kPath);
  EXPECT_EQ(w.watch.NewChange(w.files), FileChange::None);
  FakeFileSystem readable;
  readable.Put(kPath, SetupBytes(45, "soft"));
  EXPECT_EQ(w.watch.NewChange(readable), FileChange::Changed);
}

TEST(FileWatch, NothingRememberedSeesNoChange) {
  FileWatch watch;
  FakeFileSystem files;
  EXPECT_EQ(watch.NewChange(files), FileChange::None);
  EXPECT_TRUE(watch.Path().empty());
  EXPECT_FALSE(watch.SaveWouldReplaceChange(files, kPath));
}

TEST(FileWatch, ASaveWouldReplaceOnlyAChangeOfTheRememberedFileThatIsThere) {
  const struct {
    const char* what;
    std::function<void(FakeFileSystem&)> otherProgram;
    std::string savedTo;
    bool replaces;
  } cases[] = {
      {"untouched", [](FakeFileSystem&) {}, kPath, false},
      {"changed", [](FakeFileSystem& f) { f.Put(kPath, SetupBytes(45, "soft")); }, kPath, true},
      {"changed, saved elsewhere", [](FakeFileSystem& f) { f.Put(kPath, SetupBytes(45, "soft")); }, "/sim/other.stg",
       false},
      {"deleted", [](FakeFileSystem& f) { f.Take(kPath); }, kPath, false},
      {"unreadable", [](FakeFileSystem& f) { f.Deny(kPath); }, kPath, false},
  };
  for (const auto& c : cases) {
    Watched w;
    c.otherProgram(w.files);
    EXPECT_EQ(w.watch.SaveWouldReplaceChange(w.files, c.savedTo), c.replaces) << c.what;
  }
}

TEST(FileWatch, ASaveWouldReplaceAChangeEvenAfterItWasRaised) {
  Watched w;
  w.files.Put(kPath, SetupBytes(45, "soft"));
  ASSERT_EQ(w.watch.NewChange(w.files), FileChange::Changed);
  EXPECT_TRUE(w.watch.SaveWouldReplaceChange(w.files, kPath));
}

}  // namespace
}  // namespace gridvane::testing
