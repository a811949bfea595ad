// File > Open Recent's list: newest first, one entry per file however its
// path is written, at most eight; and opening an entry as "&Open" does.

#include "editor/recent_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/edit_session.h"
#include "editor/file_messages.h"
#include "editor/memory_recent_store.h"
#include "editor_fixture.h"
#include "hand_made_setup.h"
#include "support/fake_file_system.h"

namespace gridvane::testing {
namespace {

using Paths = std::vector<std::string>;

const Paths kEight{"8.stg", "7.stg", "6.stg", "5.stg", "4.stg", "3.stg", "2.stg", "1.stg"};

struct ListCase {
  const char* what;
  Paths kept;
  bool add;  // false: drop
  std::string path;
  Paths expected;
};

TEST(RecentFiles, AddAndDropKeepOneEntryPerFileNewestFirst) {
  const ListCase cases[] = {
      {"the first entry", {}, true, "a.stg", {"a.stg"}},
      {"a new file comes first", {"a.stg", "b.stg"}, true, "c.stg", {"c.stg", "a.stg", "b.stg"}},
      {"a file again moves to the top", {"a.stg", "b.stg", "c.stg"}, true, "c.stg", {"c.stg", "a.stg", "b.stg"}},
      {"written otherwise it is the same file, kept as last written",
       {"a.stg", "b.stg"},
       true,
       "./sub/../b.stg",
       {"./sub/../b.stg", "a.stg"}},
      {"a ninth file pushes out the oldest",
       kEight,
       true,
       "9.stg",
       {"9.stg", "8.stg", "7.stg", "6.stg", "5.stg", "4.stg", "3.stg", "2.stg"}},
      {"the oldest of eight again takes no one's place",
       kEight,
       true,
       "1.stg",
       {"1.stg", "8.stg", "7.stg", "6.stg", "5.stg", "4.stg", "3.stg", "2.stg"}},
      {"an empty path is no file", {"a.stg"}, true, "", {"a.stg"}},
      {"dropping takes the file's entry away", {"a.stg", "b.stg", "c.stg"}, false, "b.stg", {"a.stg", "c.stg"}},
      {"however it is written", {"a.stg", "b.stg"}, false, "./a.stg", {"b.stg"}},
      {"dropping a file not listed changes nothing", {"a.stg"}, false, "z.stg", {"a.stg"}},
  };
  for (const ListCase& c : cases) {
    MemoryRecentStore store;
    store.paths = c.kept;
    RecentFiles recent(store);
    if (c.add) {
      recent.Add(c.path);
    } else {
      recent.Drop(c.path);
    }
    EXPECT_EQ(recent.Paths(), c.expected) << c.what;
    EXPECT_EQ(store.paths, c.expected) << c.what << ": as kept";
  }
}

TEST(RecentFiles, ReadsAnUntidyStoreAsTheListItShouldBe) {
  MemoryRecentStore store;
  store.paths = {"", "a.stg", "b.stg", "./a.stg", "c.stg", "d.stg", "e.stg", "f.stg", "g.stg", "h.stg", "i.stg"};
  const RecentFiles recent(store);
  EXPECT_EQ(recent.Paths(), (Paths{"a.stg", "b.stg", "c.stg", "d.stg", "e.stg", "f.stg", "g.stg", "h.stg"}));
}

// A session on files in memory with a recent list beside it that follows it.
struct RecentDesk {
  RecentDesk() : session(toolkit, dialog, files), recent(store) {
    files.Put("/sim/BRISTOL/a.stg", SetupBytes(45, "first"));
    files.Put("/sim/BRISTOL/b.stg", SetupBytes(55, "second"));
    session.Start();
  }
  void OpenChosen(const std::string& path) {
    dialog.answers.push_back(path);
    session.Open();
    recent.Follow(session);
  }
  void SaveChosen(const std::string& path) {
    dialog.answers.push_back(path);
    session.Save();
    recent.Follow(session);
  }
  void OpenRecent(std::size_t index) { recent.Open(session, files, index); }

  FakeToolkit toolkit;
  FakeDialog dialog;
  FakeFileSystem files;
  EditSession session;
  MemoryRecentStore store;
  RecentFiles recent;
};

TEST(RecentFiles, FollowsCompletedOpensAndSavesOnly) {
  RecentDesk desk;
  desk.OpenChosen("/sim/BRISTOL/a.stg");
  desk.dialog.answers.push_back("/sim/BRISTOL/missing.stg");
  desk.session.Open();
  EXPECT_FALSE(desk.recent.Follow(desk.session)) << "a failed open is not listed";
  desk.SaveChosen("/sim/BRISTOL/c.stg");
  desk.OpenChosen("/sim/BRISTOL/b.stg");
  EXPECT_FALSE(desk.recent.Follow(desk.session)) << "nothing new";
  EXPECT_EQ(desk.recent.Paths(), (Paths{"/sim/BRISTOL/b.stg", "/sim/BRISTOL/c.stg", "/sim/BRISTOL/a.stg"}));
}

TEST(RecentFiles, OpeningAnEntryOpensItAsOpenDoesAndMovesItUp) {
  RecentDesk desk;
  desk.OpenChosen("/sim/BRISTOL/a.stg");
  desk.OpenChosen("/sim/BRISTOL/b.stg");
  desk.toolkit.messages.clear();

  desk.OpenRecent(1);
  EXPECT_EQ(desk.session.SetupPath(), "/sim/BRISTOL/a.stg");
  EXPECT_EQ(desk.session.Core().FileName(), "/sim/BRISTOL/a.stg");
  EXPECT_EQ(desk.session.Window().FieldText(0), "45");
  EXPECT_EQ(desk.session.Window().MemoText(), "first");
  EXPECT_TRUE(desk.toolkit.messages.empty());
  EXPECT_EQ(desk.recent.Paths(), (Paths{"/sim/BRISTOL/a.stg", "/sim/BRISTOL/b.stg"}));
}

TEST(RecentFiles, ChangesNotSavedAreAskedAboutFirstAndNoOpensNothing) {
  for (const bool yes : {true, false}) {
    RecentDesk desk;
    desk.OpenChosen("/sim/BRISTOL/a.stg");
    desk.OpenChosen("/sim/BRISTOL/b.stg");
    desk.session.ClickField(0);
    desk.session.TypeInput("40");
    desk.toolkit.messages.clear();
    desk.toolkit.answers.push_back(yes);

    desk.OpenRecent(1);
    ASSERT_EQ(desk.toolkit.messages.size(), 1u) << yes;
    EXPECT_EQ(desk.toolkit.messages[0], UnsavedChangesQuestion());
    EXPECT_EQ(desk.session.SetupPath(), yes ? "/sim/BRISTOL/a.stg" : "/sim/BRISTOL/b.stg");
    EXPECT_EQ(desk.session.Window().FieldText(0), yes ? "45" : "40");
    EXPECT_EQ(desk.recent.Paths().front(), yes ? "/sim/BRISTOL/a.stg" : "/sim/BRISTOL/b.stg");
  }
}

TEST(RecentFiles, AFileThatHasGoneGetsTheOpensMessageAndLeavesTheList) {
  RecentDesk desk;
  desk.OpenChosen("/sim/BRISTOL/a.stg");
  desk.OpenChosen("/sim/BRISTOL/b.stg");
  desk.files.Remove("/sim/BRISTOL/a.stg");

  // What "&Open" says when it is chosen in the dialog.
  RecentDesk reference;
  reference.OpenChosen("/sim/BRISTOL/b.stg");
  reference.files.Remove("/sim/BRISTOL/a.stg");
  reference.toolkit.messages.clear();
  reference.OpenChosen("/sim/BRISTOL/a.stg");
  ASSERT_EQ(reference.toolkit.messages.size(), 1u);

  desk.toolkit.messages.clear();
  desk.OpenRecent(1);
  ASSERT_EQ(desk.toolkit.messages.size(), 1u);
  EXPECT_EQ(desk.toolkit.messages[0].text, reference.toolkit.messages[0].text);
  EXPECT_EQ(desk.toolkit.messages[0].title, reference.toolkit.messages[0].title);
  EXPECT_EQ(desk.session.SetupPath(), "/sim/BRISTOL/b.stg");
  EXPECT_EQ(desk.recent.Paths(), (Paths{"/sim/BRISTOL/b.stg"}));
}

TEST(RecentFiles, AFileThatCannotBeReadButIsThereStaysListed) {
  RecentDesk desk;
  desk.OpenChosen("/sim/BRISTOL/a.stg");
  desk.OpenChosen("/sim/BRISTOL/b.stg");
  desk.files.Put("/sim/BRISTOL/a.stg", "not a setup");
  desk.toolkit.messages.clear();

  desk.OpenRecent(1);
  EXPECT_EQ(desk.toolkit.messages.size(), 1u);
  EXPECT_EQ(desk.recent.Paths(), (Paths{"/sim/BRISTOL/b.stg", "/sim/BRISTOL/a.stg"}));
}

}  // namespace
}  // namespace gridvane::testing
