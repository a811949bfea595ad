#include "garage/setup_files_found.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "garage_fixture.h"

namespace gridvane {
namespace {

using garage_fixture::SetupBytes;
using testing::FakeFileSystem;
using testing::TempFolder;

// A tree with a folder inside a folder, a link back to one of them, a link
// to a setup and a FIFO with a setup's name.
struct Tree {
  Tree() {
    folder.Write("a.stg", SetupBytes("a"));
    folder.Write("sub/b.stg", SetupBytes("b"));
    folder.Write("sub/deeper/c.stg", SetupBytes("c"));
    folder.Write("notes.txt", "no setup");
    std::filesystem::create_directory_symlink(folder / "sub", folder / "again");
    std::filesystem::create_symlink(folder / "a.stg", folder / "link.stg");
  }
  TempFolder folder;
};

std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

// Listed by name alone, a regular file is not looked at: its size and time
// are left to its open. A link is still looked at, to tell a folder from a
// file; and the files found are the same either way.
TEST(FindSetupFiles, ByNameAloneLooksAtNoRegularFile) {
  Tree tree;
  PosixFileSystem posix;
  FakeFileSystem each{posix};
  FakeFileSystem namesOnly{posix};
  const auto looked = FindSetupFiles(each, tree.folder.Path(), FileLooks::Each);
  const auto named = FindSetupFiles(namesOnly, tree.folder.Path(), FileLooks::NamesOnly);
  ASSERT_TRUE(looked);
  ASSERT_TRUE(named);

  std::vector<std::string> lookedFiles, namedFiles;
  for (const FoundFile& file : looked->files) lookedFiles.push_back(file.relative);
  for (const FoundFile& file : named->files) namedFiles.push_back(file.relative);
  EXPECT_EQ(namedFiles, lookedFiles);
  // "again" is "sub" a second time: searched once, whichever name comes first.
  EXPECT_EQ(namedFiles.size(), 4u);

  for (std::size_t k = 0; k < named->files.size(); ++k) {
    const FoundFile& file = named->files[k];
    SCOPED_TRACE(file.relative);
    EXPECT_GT(looked->files[k].size, 0u);
    if (file.relative == "link.stg") {
      EXPECT_EQ(file.size, looked->files[k].size);
      EXPECT_EQ(file.modified, looked->files[k].modified);
    } else {
      EXPECT_EQ(file.size, 0u);
      EXPECT_EQ(file.modified, 0);
      EXPECT_EQ(file.kind, EntryKind::RegularFile);
    }
  }
  const auto looks = [](const FakeFileSystem& files) {
    return std::count(files.StepNames().begin(), files.StepNames().end(), "FactsOf");
  };
  EXPECT_EQ(looks(each), 3 + 4) << "three folders and links, four setup names";
  EXPECT_EQ(looks(namesOnly), 3 + 1) << "three folders and links, one link to a setup";
}

// The listing tells each folder it searched, the tree's own first, so that
// a watcher can watch them without walking the tree again.
TEST(FindSetupFiles, TellsEveryFolderItSearchedOnce) {
  Tree tree;
  PosixFileSystem posix;
  const auto found = FindSetupFiles(posix, tree.folder.Path());
  ASSERT_TRUE(found);
  ASSERT_FALSE(found->folders.empty());
  EXPECT_EQ(found->folders.front(), "");
  const std::vector<std::string> folders = Sorted(found->folders);
  // The linked folder is searched by one name or the other, not both.
  EXPECT_TRUE(folders == (std::vector<std::string>{"", "again", "again/deeper"}) ||
              folders == (std::vector<std::string>{"", "sub", "sub/deeper"}))
      << ::testing::PrintToString(folders);
}

}  // namespace
}  // namespace gridvane
