// Saves onto a real file system that is full: a small tmpfs mounted in a
// child with mounts of its own (as root, or as an ordinary user in a user
// namespace of its own), filled to the last byte. The child copies what the
// setup files hold out of the tmpfs before it ends, and the mount goes with it.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "setupfile/setup_codec.h"
#include "setupfile/setup_file.h"
#include "support/child_process.h"
#include "support/default_texts.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace gridvane {
namespace {

using testing::DefaultTexts;
using testing::ReadWhole;
using testing::RunInChild;
using testing::ScratchFolder;
using testing::WriteWhole;

bool WriteText(const char* path, const std::string& text) {
  std::ofstream out(path);
  out << text;
  return static_cast<bool>(out.flush());
}

// Makes the calling process's mounts its own, so that a mount made now goes
// when it ends and is seen by nobody else. An ordinary user becomes root of
// a user namespace of its own first.
bool OwnMounts() {
  const uid_t uid = ::geteuid();
  const gid_t gid = ::getegid();
  if (uid == 0) {
    if (::unshare(CLONE_NEWNS) != 0) return false;
  } else {
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    if (!WriteText("/proc/self/setgroups", "deny") ||
        !WriteText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !WriteText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
      return false;
    }
  }
  return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// Writes into a new file at `path` until the disk refuses another byte;
// whether it did.
bool FillUp(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const std::string block(4096, 'F');
  for (std::size_t size = block.size(); size > 0; size /= 2) {
    while (::write(fd, block.data(), size) == static_cast<ssize_t>(size)) {
    }
  }
  const bool full = ::write(fd, "F", 1) < 0 && errno == ENOSPC;
  ::close(fd);
  return full;
}

std::string LongComment() {
  std::string comment;
  while (comment.size() < 20000) comment += "Long run: rear pressure up one, wedge two rounds. ";
  comment.resize(20000);
  return comment;
}

TEST(FullDiskTest, AnInPlaceSaveThatDoesNotFitLeavesTheFileAsItWasAndOpening) {
  ScratchFolder scratch;
  const std::string disk = scratch / "DISK";
  std::filesystem::create_directory(disk);
  const std::string path = disk + "/ATLANTA.STG";
  const std::string earlier = EncodeSetup(DefaultTexts(), "short runs", "ATLANTA.").value();
  const std::string comment = LongComment();
  // What the child reports, outside the tmpfs.
  const std::string refusal = scratch / "refusal.txt";
  const std::string afterRefusal = scratch / "AFTER1.STG";
  const std::string otherName = scratch / "OTHER1.STG";
  const std::string afterRoom = scratch / "AFTER2.STG";
  enum { kDone = 0, kNoSmallDisk = 10, kNotFull = 11, kNoSecondName = 12, kNoRoomMade = 13 };

  const auto result = RunInChild(
      [&] {
        if (!OwnMounts() || ::mount("gridvane-test", disk.c_str(), "tmpfs", 0, "size=64k") != 0) {
          return int{kNoSmallDisk};
        }
        WriteWhole(path, earlier);
        // A second name: the save must keep one file, so it writes in place.
        std::filesystem::create_hard_link(path, disk + "/OTHER.STG");
        if (std::filesystem::hard_link_count(path) != 2) return int{kNoSecondName};
        if (!FillUp(disk + "/FILLER")) return int{kNotFull};

        PosixFileSystem files;
        const auto failure = SaveFile(files, path, DefaultTexts(), comment);
        WriteWhole(refusal, failure ? failure->description : "saved");
        WriteWhole(afterRefusal, ReadWhole(path).value_or("gone"));
        WriteWhole(otherName, ReadWhole(disk + "/OTHER.STG").value_or("gone"));

        // With room made, the same save goes through: the disk, not the
        // save, refused.
        std::filesystem::remove(disk + "/FILLER");
        if (SaveFile(files, path, DefaultTexts(), comment)) return int{kNoRoomMade};
        WriteWhole(afterRoom, ReadWhole(disk + "/OTHER.STG").value_or("gone"));
        return int{kDone};
      },
      60);
  ASSERT_TRUE(result.finished);
  if (result.exitCode == kNoSmallDisk) {
    GTEST_SKIP() << "cannot mount a small tmpfs here: needs root, or user namespaces for an ordinary user";
  }
  ASSERT_EQ(result.exitCode, kDone);

  EXPECT_EQ(ReadWhole(refusal), "No space left on device");
  EXPECT_EQ(ReadWhole(afterRefusal), earlier);
  EXPECT_EQ(ReadWhole(otherName), earlier);
  PosixFileSystem files;
  const auto reopened = OpenFile(files, afterRefusal);
  ASSERT_TRUE(reopened) << reopened.error().description;
  EXPECT_EQ(reopened->comment, "short runs");

  const auto saved = OpenFile(files, afterRoom);
  ASSERT_TRUE(saved) << saved.error().description;
  EXPECT_EQ(saved->comment, comment);
}

}  // namespace
}  // namespace gridvane
