// A save killed before it ends leaves its temporary file beside the target;
// the next save in that folder removes it, and never the file of a save
// that is still running, in another program or in this one. Real processes,
// killed with SIGKILL.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "setupfile/setup_codec.h"
#include "setupfile/setup_file.h"
#include "support/default_texts.h"
#include "support/file_bytes.h"
#include "support/folder_listing.h"
#include "support/scratch_folder.h"

namespace gridvane {
namespace {

using testing::DefaultTexts;
using testing::Listing;
using testing::ReadWhole;
using testing::ScratchFolder;
using testing::WriteWhole;

constexpr std::string_view kTemporaryPrefix = ".gridvane-save-";

// A child process running `work`; it ends when `work` returns or is killed.
pid_t StartChild(const std::function<int()>& work) {
  const pid_t child = ::fork();
  if (child == 0) {
    int code = 98;
    try {
      code = work();
    } catch (...) {
    }
    ::_exit(code);
  }
  return child;
}

void Kill(pid_t child) {
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
}

// The exit code of a child that ends by itself.
int ExitCodeOf(pid_t child) {
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> Temporaries(const std::string& folder) {
  std::vector<std::string> found;
  for (const std::string& name : Listing(folder)) {
    if (name.starts_with(kTemporaryPrefix)) found.push_back(name);
  }
  return found;
}

// A setup with a long tail past it, which every save by rename copies, so
// that a save takes long enough to be killed in the middle.
std::string SetupWithLongTail() {
  return EncodeSetup(DefaultTexts(), "earlier", "ATLANTA.").value() + std::string(4 << 20, 'T');
}

TEST(AbandonedTemporariesTest, SavesKilledMidwayLeaveNothingTheNextSaveKeeps) {
  ScratchFolder scratch;
  const std::string folder = scratch / "SETUPS";
  std::filesystem::create_directory(folder);
  const std::string path = folder + "/ATLANTA.STG";
  WriteWhole(path, SetupWithLongTail());
  PosixFileSystem files;

  int killedMidSave = 0;
  for (int round = 0; round < 15; ++round) {
    const pid_t saver = StartChild([&] {
      PosixFileSystem own;
      for (int n = 0;; ++n) (void)SaveFile(own, path, DefaultTexts(), "save " + std::to_string(n));
      return 0;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20 + (round * 7) % 30));
    Kill(saver);
    killedMidSave += Temporaries(folder).empty() ? 0 : 1;
    // The rename keeps the target whole whenever the kill comes.
    const auto opened = OpenFile(files, path);
    EXPECT_TRUE(opened) << "round " << round << ": " << opened.error().description;
  }
  // Else no kill came while a temporary file was there, and nothing is shown.
  ASSERT_GT(killedMidSave, 0);

  ASSERT_EQ(SaveFile(files, path, DefaultTexts(), "after the kills"), std::nullopt);
  EXPECT_EQ(Listing(folder), std::vector<std::string>{"ATLANTA.STG"});
  const auto saved = OpenFile(files, path);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->comment, "after the kills");
}

TEST(AbandonedTemporariesTest, ARunningSavesFileStaysUntilItsProgramIsGoneAndOnlyOursGo) {
  ScratchFolder scratch;
  const std::string folder = scratch / "SETUPS";
  std::filesystem::create_directory(folder);
  const std::string path = folder + "/ATLANTA.STG";
  WriteWhole(path, EncodeSetup(DefaultTexts(), "earlier", "ATLANTA.").value());
  // Names like ours that no save of ours makes.
  const std::vector<std::string> foreign = {".gridvane-save-notes.txt", ".gridvane-save-abc",
                                            ".gridvane-save-abc-defgh"};
  for (const std::string& name : foreign) WriteWhole(folder + "/" + name, "someone else's");

  // Another program's save, caught between writing its file and putting it
  // in place: its handle already closed, as a save closes it before the rename.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t other = StartChild([&] {
    PosixFileSystem own;
    std::string created;
    auto handle = own.CreateTemporary(folder, created);
    if (!handle || !own.WriteAt(*handle, 0, "half a setup")) return 1;
    own.Close(*handle);
    (void)!::write(ready[1], created.data(), created.size());
    ::pause();
    return 0;
  });
  char name[4096] = {};
  const ssize_t got = ::read(ready[0], name, sizeof name - 1);
  ::close(ready[0]);
  ::close(ready[1]);
  ASSERT_GT(got, 0);
  const std::string othersFile(name, static_cast<std::size_t>(got));

  // And one of this program's own, on another thread's file system.
  PosixFileSystem ours;
  std::string ownFile;
  auto ownHandle = ours.CreateTemporary(folder, ownFile);
  ASSERT_TRUE(ownHandle);
  ours.Close(*ownHandle);

  PosixFileSystem files;
  for (int n = 0; n < 3; ++n) ASSERT_EQ(SaveFile(files, path, DefaultTexts(), "while others save"), std::nullopt);
  EXPECT_EQ(ReadWhole(othersFile), "half a setup");
  EXPECT_TRUE(std::filesystem::exists(ownFile));

  Kill(other);
  ours.Remove(ownFile);
  ASSERT_EQ(SaveFile(files, path, DefaultTexts(), "once they are gone"), std::nullopt);
  std::vector<std::string> expected = foreign;
  expected.push_back("ATLANTA.STG");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Listing(folder), expected);
}

TEST(AbandonedTemporariesTest, ProgramsSavingInOneFolderAtOnceNeverRemoveEachOthersFiles) {
  ScratchFolder scratch;
  const std::string folder = scratch / "SETUPS";
  std::filesystem::create_directory(folder);
  constexpr int kSaves = 150;
  std::vector<pid_t> savers;
  for (const char* name : {"A.STG", "B.STG", "C.STG"}) {
    const std::string path = folder + "/" + name;
    savers.push_back(StartChild([path] {
      PosixFileSystem own;
      int failed = 0;
      for (int n = 0; n < kSaves; ++n) failed += SaveFile(own, path, DefaultTexts(), std::to_string(n)) ? 1 : 0;
      return failed;
    }));
  }
  for (const pid_t saver : savers) EXPECT_EQ(ExitCodeOf(saver), 0) << "saves that failed";
  EXPECT_EQ(Listing(folder), (std::vector<std::string>{"A.STG", "B.STG", "C.STG"}));
}

}  // namespace
}  // namespace gridvane
