// Saves onto targets that cannot or must not be replaced, and through
// symbolic links. Tests run as root in CI, where permission bits stop no
// write: the kernel's refusals are shown in a child that has become an
// unprivileged user, and the program's own refusal of a read-only file is
// shown for root as well.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include "editor/file_messages.h"
#include "setupfile/setup_codec.h"
#include "setupfile/setup_file.h"
#include "support/child_process.h"
#include "support/default_texts.h"
#include "support/fake_file_system.h"
#include "support/file_bytes.h"
#include "support/folder_listing.h"
#include "support/scratch_folder.h"

namespace gridvane {
namespace {

using testing::DefaultTexts;
using testing::FakeFileSystem;
using testing::Listing;
using testing::ReadWhole;
using testing::RunInChild;
using testing::ScratchFolder;
using testing::WriteWhole;
namespace fs = std::filesystem;

// Each test builds a target inside a fresh ScratchFolder, has SaveFile write over or beside it
// through a PosixFileSystem, and then inspects what is left on disk. For a successful save over
// old content, ExpectedAfterSave gives the bytes to expect: the new encoding followed by any old
// bytes beyond it. An unchanged inode number tells a write in place from a replacement by rename,
// and a folder listing shows whether a temporary file was left behind. Whatever would alter the
// whole test process, such as user id, umask, mounts or a memory limit, happens in a child run by
// RunInChild, which reports back only through its exit code.
constexpr const char* kComment = "new";

// Builds 158 bytes whose filler letter is easy to spot: an encoding shorter than that leaves a run
// of E's at the end. Bytes 140 to 143 hold the number 4 with its least significant byte first.
std::string EarlierBytes() {
  std::string bytes(144 + 4 + 10, 'E');
  bytes[140] = 4;
  bytes[141] = bytes[142] = bytes[143] = 0;
  return bytes;
}

// A save overwrites from the start and never shortens the file, so the old tail stays. An encoding
// of 147 bytes over 158 earlier ones would keep the last 11. The size check is needed because
// substr throws when its start lies past the end, as it would with an empty `earlier`.
std::string ExpectedAfterSave(const std::string& nameField, const std::string& earlier) {
  std::string bytes = EncodeSetup(DefaultTexts(), kComment, nameField).value();
  if (earlier.size() > bytes.size()) bytes += earlier.substr(bytes.size());
  return bytes;
}

// Does nothing unless run as root, since an ordinary user cannot give files away and already owns
// what the test made. lchown changes a link itself, not its target. A failed assertion here leaves
// only this helper, not the test that called it.
void GiveToNobody(const std::string& path) {
  if (::geteuid() == 0) {
    ASSERT_EQ(::lchown(path.c_str(), testing::kNobody, testing::kNobody), 0);
  }
}

// Follows symbolic links, and gives 0 when the path cannot be examined.
ino_t InodeOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// An empty optional means the save succeeded, so it is no error. The text is compared by its
// beginning only, which leaves room for details after it, while the title must match exactly.
bool IsSaveError(const std::optional<FileError>& failure) {
  if (!failure) return false;
  const Notice notice = SaveFailureNotice(*failure);
  return notice.text.rfind("Error in saving file!", 0) == 0 && notice.title == "Save File Error";
}

// A save in a child process that is an ordinary user: 0 when it failed with
// the save error, 1 when it succeeded, 2 for any other outcome.
int SaveAsUnprivileged(const std::string& path, bool* skipped) {
  // When the tests do not run as root, the child keeps the current user, who is taken to be
  // ordinary already. Exit codes from RunInChild itself pass through unchanged: 98 when the save
  // threw, and 99 when the privileges could not be dropped, which alone sets `*skipped`. Callers
  // must look at `skipped` before judging the outcome.
  const auto result = RunInChild(
      [&] {
        PosixFileSystem files;
        const auto failure = SaveFile(files, path, DefaultTexts(), kComment);
        if (!failure) return 1;
        return IsSaveError(failure) ? 0 : 2;
      },
      30, true);
  *skipped = result.finished && result.exitCode == testing::kCannotDropPrivileges;
  // A child that was killed, by a signal or at the 30 second deadline, gives -1, which no test
  // expects, so a hang or crash fails the test.
  return result.finished ? result.exitCode : -1;
}

// Creating any name needs write permission on the folder, so neither the new setup nor a temporary
// file can appear there. The existing neighbour must come through untouched.
TEST(SaveTargetTest, ANewFileInAReadOnlyFolderFailsAndLeavesTheFolderAsItWas) {
  ScratchFolder scratch;
  const std::string folder = scratch / "LOCKED";
  fs::create_directory(folder);
  const std::string existing = folder + "/ATLANTA.STG";
  WriteWhole(existing, EarlierBytes());
  GiveToNobody(folder);
  GiveToNobody(existing);
  // This must come after the files are made: without root, nothing could be created in the folder
  // once its write bits are gone.
  ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);

  bool skipped = false;
  const int outcome = SaveAsUnprivileged(folder + "/BRISTOL.STG", &skipped);
  if (skipped) GTEST_SKIP() << "cannot become an unprivileged user to make the folder's permissions bind";
  EXPECT_EQ(outcome, 0);
  EXPECT_EQ(ReadWhole(existing), EarlierBytes());
  EXPECT_EQ(Listing(folder), std::vector<std::string>{"ATLANTA.STG"});
}

// The folder refuses a temporary file and a rename, but the file itself is still writable by its
// owner. The save therefore has to write into the existing file, which the unchanged inode
// confirms.
TEST(SaveTargetTest, AWritableFileInAReadOnlyFolderSavesInPlaceKeepingItsTrailingBytes) {
  ScratchFolder scratch;
  const std::string folder = scratch / "LOCKED";
  fs::create_directory(folder);
  const std::string existing = folder + "/ATLANTA.STG";
  WriteWhole(existing, EarlierBytes());
  GiveToNobody(folder);
  GiveToNobody(existing);
  ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
  const ino_t inode = InodeOf(existing);

  bool skipped = false;
  const int outcome = SaveAsUnprivileged(existing, &skipped);
  if (skipped) GTEST_SKIP() << "cannot become an unprivileged user to make the folder's permissions bind";
  EXPECT_EQ(outcome, 1);
  // The expected name field is the first eight characters of the file name, dot included.
  EXPECT_EQ(ReadWhole(existing), ExpectedAfterSave("ATLANTA.", EarlierBytes()));
  EXPECT_EQ(InodeOf(existing), inode);
  EXPECT_EQ(Listing(folder), std::vector<std::string>{"ATLANTA.STG"});
}

// A rename would give only the saved name a new file and leave the other name showing the old
// bytes. Both names must therefore keep the original inode and read the same new content.
TEST(SaveTargetTest, AFileWithTwoNamesStaysOneFileThatBothNamesShow) {
  ScratchFolder scratch;
  fs::create_directory(scratch / "SETUPS");
  fs::create_directory(scratch / "GAME");
  const std::string path = scratch / "SETUPS/ATLANTA.STG";
  const std::string other = scratch / "GAME/RACE.STG";
  WriteWhole(path, EarlierBytes());
  fs::create_hard_link(path, other);
  const ino_t inode = InodeOf(path);

  PosixFileSystem files;
  ASSERT_EQ(SaveFile(files, path, DefaultTexts(), kComment), std::nullopt);
  const std::string saved = ExpectedAfterSave("ATLANTA.", EarlierBytes());
  EXPECT_EQ(ReadWhole(path), saved);
  EXPECT_EQ(ReadWhole(other), saved);
  EXPECT_EQ(InodeOf(path), inode);
  EXPECT_EQ(InodeOf(other), inode);
  EXPECT_EQ(Listing(scratch / "SETUPS"), std::vector<std::string>{"ATLANTA.STG"});
}

TEST(SaveTargetTest, AFileOfAnotherAccountSavedByRootKeepsItsOwnerGroupAndMode) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to save a file owned by another account";
  ScratchFolder scratch;
  const std::string path = scratch / "ATLANTA.STG";
  WriteWhole(path, EarlierBytes());
  // The group differs from the owner's number and from the group of the scratch folder, so a file
  // that merely took on a default group would be noticed.
  ASSERT_EQ(::chown(path.c_str(), testing::kNobody, testing::kNobody + 1), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);

  PosixFileSystem files;
  ASSERT_EQ(SaveFile(files, path, DefaultTexts(), kComment), std::nullopt);
  EXPECT_EQ(ReadWhole(path), ExpectedAfterSave("ATLANTA.", EarlierBytes()));
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, testing::kNobody);
  EXPECT_EQ(st.st_gid, testing::kNobody + 1);
  // The mask 07777 drops the file type bits and keeps the permission, set-id and sticky bits.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(Listing(scratch.Path()), std::vector<std::string>{"ATLANTA.STG"});
}

TEST(SaveTargetTest, AnOrdinaryUserSavesAnotherAccountsWritableFileInPlace) {
  // The user's own folder, where a rename would succeed but would make the
  // file the user's.
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a file owned by another account";
  ScratchFolder scratch;
  const std::string path = scratch / "ATLANTA.STG";
  WriteWhole(path, EarlierBytes());
  ASSERT_EQ(::chmod(path.c_str(), 0666), 0);  // owned by root, writable by everyone
  const ino_t inode = InodeOf(path);

  bool skipped = false;
  const int outcome = SaveAsUnprivileged(path, &skipped);
  if (skipped) GTEST_SKIP() << "cannot become an unprivileged user";
  EXPECT_EQ(outcome, 1);
  EXPECT_EQ(ReadWhole(path), ExpectedAfterSave("ATLANTA.", EarlierBytes()));
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  // A file the child had created and renamed into place would have a new inode and belong to
  // 65534. The old inode together with owner 0 shows that the bytes went into root's own file.
  EXPECT_EQ(st.st_ino, inode);
  EXPECT_EQ(st.st_uid, 0u);
  EXPECT_EQ(Listing(scratch.Path()), std::vector<std::string>{"ATLANTA.STG"});
}

TEST(SaveTargetTest, AFileMountedOverItsNameSavesInPlace) {
  // A container's setup bind-mounted from elsewhere: its name cannot be
  // renamed over. In a child with mounts of its own, which go with it.
  ScratchFolder scratch;
  const std::string source = scratch / "SOURCE.STG";
  const std::string path = scratch / "ATLANTA.STG";
  WriteWhole(source, EarlierBytes());
  // These bytes lie beneath the mount. They stay visible to the parent, whose view of the folder
  // never includes the child's mount.
  WriteWhole(path, "covered");
  // The codes stay clear of 98 and 99, which RunInChild uses for itself, so a refused mount can be
  // told from a failed save.
  enum { kSaved = 0, kNoMount = 10, kFailed = 11 };
  const auto result = RunInChild(
      [&] {
        // The order matters. The child first gets its own mount namespace, then marks every mount
        // in it private so that nothing spreads back to the parent, and only then binds the source
        // over the target name.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(source.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) != 0) {
          return int{kNoMount};
        }
        PosixFileSystem files;
        return SaveFile(files, path, DefaultTexts(), kComment) ? int{kFailed} : int{kSaved};
      },
      30);
  ASSERT_TRUE(result.finished);
  if (result.exitCode == kNoMount) GTEST_SKIP() << "cannot mount here (needs root and a mount namespace of its own)";
  EXPECT_EQ(result.exitCode, kSaved);
  // The save went through the mount into the source file, and the covered file underneath kept its
  // own bytes. The name field still follows the path that was saved, not the name of the source.
  EXPECT_EQ(ReadWhole(source), ExpectedAfterSave("ATLANTA.", EarlierBytes()));
  EXPECT_EQ(ReadWhole(path), "covered");
  EXPECT_EQ(Listing(scratch.Path()), (std::vector<std::string>{"ATLANTA.STG", "SOURCE.STG"}));
}

TEST(SaveTargetTest, ExtendedAttributesAndAccessListsSurviveASave) {
  // A POSIX access list as the kernel stores it: version 2, then (tag,
  // permissions, id) entries: owner rw, user nobody r, group r, mask r, others none.
  const std::string acl = [] {
    std::string bytes;
    // Appends the lowest `width` bytes of the value, least significant first: put(2, 4) adds 02 00
    // 00 00, and the id 65534 becomes FE FF 00 00. The whole list comes to 4 + 5 * 8 = 44 bytes.
    auto put = [&bytes](std::uint32_t value, int width) {
      for (int i = 0; i < width; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    put(2, 4);
    // The id 0xFFFFFFFF marks entries that name no particular user. Only the second entry names
    // one.
    const std::uint32_t entries[][3] = {{0x01, 6, 0xFFFFFFFF}, {0x02, 4, testing::kNobody}, {0x04, 4, 0xFFFFFFFF},
                                        {0x10, 4, 0xFFFFFFFF}, {0x20, 0, 0xFFFFFFFF}};
    for (const auto& entry : entries) {
      put(entry[0], 2);
      put(entry[1], 2);
      put(entry[2], 4);
    }
    return bytes;
  }();
  struct Case {
    const char* name;
    const char* attribute;
    std::string value;
  } cases[] = {
      {"a user attribute", "user.gridvane.note", "kept"},
      {"an access list", "system.posix_acl_access", acl},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder scratch;
    const std::string path = scratch / "ATLANTA.STG";
    WriteWhole(path, EarlierBytes());
    // This agrees with the access list below: owner 6, mask 4 (shown as the group bits) and others
    // 0. Setting the list therefore leaves the mode at 0640.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    if (::setxattr(path.c_str(), c.attribute, c.value.data(), c.value.size(), 0) != 0) {
      // Copied at once, because later library calls may overwrite errno before the message is
      // built.
      const int error = errno;
      if (error == ENOTSUP) {
        GTEST_SKIP() << "the file system of " << scratch.Path() << " keeps no " << c.name << " (" << c.attribute
                     << ")";
      }
      FAIL() << "setxattr: " << std::strerror(error);
    }
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);

    PosixFileSystem files;
    ASSERT_EQ(SaveFile(files, path, DefaultTexts(), kComment), std::nullopt);
    EXPECT_EQ(ReadWhole(path), ExpectedAfterSave("ATLANTA.", EarlierBytes()));
    // The 16 spare bytes let a value that grew a little be read and reported as a mismatch. With a
    // buffer of the exact size, getxattr would fail instead and the message would wrongly say the
    // attribute is gone.
    std::string value(c.value.size() + 16, '\0');
    const ssize_t got = ::getxattr(path.c_str(), c.attribute, value.data(), value.size());
    ASSERT_GE(got, 0) << c.attribute << " is gone";
    value.resize(static_cast<std::size_t>(got));
    EXPECT_EQ(value, c.value);
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
  }
}

// Nothing exists at the path beforehand, so there is no mode to carry over. A temporary file made
// with tighter permissions and renamed into place would show up here.
TEST(SaveTargetTest, ANewFileGetsWhatAnyNewFileGets) {
  ScratchFolder scratch;
  for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{002}}) {
    SCOPED_TRACE("umask " + std::to_string(mask));
    // The mask is printed in decimal, so 022, 077 and 002 give NEW18.STG, NEW63.STG and NEW2.STG.
    // Each round thus has a name that does not exist yet.
    const std::string path = scratch / ("NEW" + std::to_string(mask) + ".STG");
    // In a child: the mask belongs to the whole process.
    const auto result = RunInChild(
        [&] {
          ::umask(mask);
          PosixFileSystem files;
          return SaveFile(files, path, DefaultTexts(), kComment) ? 1 : 0;
        },
        30);
    ASSERT_TRUE(result.finished);
    ASSERT_EQ(result.exitCode, 0);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The three masks give 0644, 0600 and 0664.
    EXPECT_EQ(st.st_mode & 07777, 0666u & ~mask);
  }
}

TEST(SaveTargetTest, OverAReadOnlyFileFailsEvenForAUserWhoCouldReplaceIt) {
  ScratchFolder scratch;
  const std::string path = scratch / "ATLANTA.STG";
  WriteWhole(path, EarlierBytes());
  // Makes the child of the second half the owner of both the file and its folder, so only the
  // file's missing write bits speak against the save.
  GiveToNobody(path);
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);

  // The program's own decision, for whoever runs the tests (root included):
  // the folder is writable, so the rename would succeed, yet the file stays.
  PosixFileSystem files;
  EXPECT_TRUE(IsSaveError(SaveFile(files, path, DefaultTexts(), kComment)));
  EXPECT_EQ(ReadWhole(path), EarlierBytes());
  EXPECT_EQ(Listing(scratch.Path()), std::vector<std::string>{"ATLANTA.STG"});

  // And as an ordinary user, the file's owner.
  bool skipped = false;
  // The refused save above left the file as it was, so the same file serves again.
  const int outcome = SaveAsUnprivileged(path, &skipped);
  if (skipped) GTEST_SKIP() << "cannot become an unprivileged user";
  EXPECT_EQ(outcome, 0);
  EXPECT_EQ(ReadWhole(path), EarlierBytes());
  EXPECT_EQ(Listing(scratch.Path()), std::vector<std::string>{"ATLANTA.STG"});
}

TEST(SaveTargetTest, AFileOwnedBySomeoneElseIsNotReplacedByAnOrdinaryUser) {
  // Writable by its owner (root) only, in a folder of the user's own, where
  // a rename alone would replace it.
  ScratchFolder scratch;
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a file owned by another user";
  const std::string path = scratch / "ATLANTA.STG";
  WriteWhole(path, EarlierBytes());
  ASSERT_EQ(::chmod(path.c_str(), 0644), 0);  // owned by root
  bool skipped = false;
  // The child is neither owner nor, having dropped its groups, a member of root's group. It falls
  // under the last digit of 0644, which allows reading only.
  const int outcome = SaveAsUnprivileged(path, &skipped);
  if (skipped) GTEST_SKIP() << "cannot become an unprivileged user";
  EXPECT_EQ(outcome, 0);
  EXPECT_EQ(ReadWhole(path), EarlierBytes());
  EXPECT_EQ(Listing(scratch.Path()), std::vector<std::string>{"ATLANTA.STG"});
}

// Each case gets its own scratch folder holding both a folder and a plain file, so every path
// fails for one reason only. Beyond the error, nothing may be created, neither beside the targets
// nor inside them.
TEST(SaveTargetTest, OntoAFolderOrIntoAMissingFolderFails) {
  struct Case {
    const char* name;
    const char* path;
  } cases[] = {
      {"onto a folder", "FOLDER.STG"},
      {"into a missing folder", "MISSING/ATLANTA.STG"},
      {"under a file used as a folder", "PLAIN.STG/ATLANTA.STG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder scratch;
    fs::create_directory(scratch / "FOLDER.STG");
    WriteWhole(scratch / "PLAIN.STG", EarlierBytes());
    const auto before = Listing(scratch.Path());
    PosixFileSystem files;
    EXPECT_TRUE(IsSaveError(SaveFile(files, scratch / c.path, DefaultTexts(), kComment)));
    EXPECT_EQ(Listing(scratch.Path()), before);
    // The outer listing does not look into subfolders, so a file dropped inside the target folder
    // would show only here.
    EXPECT_TRUE(Listing(scratch / "FOLDER.STG").empty());
    EXPECT_EQ(ReadWhole(scratch / "PLAIN.STG"), EarlierBytes());
  }
}

// SETUPS holds the link the user picks and REAL holds the file it leads to, so a save that
// replaced the link would leave the real file unchanged or absent. The last case has no file at
// the end of the link, and the save has to create it there.
TEST(SaveTargetTest, ASymbolicLinkIsWrittenThroughAndStaysALink) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // link -> what it names, made in this order
    bool targetExists;
  } cases[] = {
      {"absolute link", {{"SETUPS/ATLANTA.STG", "@/REAL/KEPT.STG"}}, true},
      {"relative link", {{"SETUPS/ATLANTA.STG", "../REAL/KEPT.STG"}}, true},
      {"link to a link", {{"REAL/MIDDLE.STG", "KEPT.STG"}, {"SETUPS/ATLANTA.STG", "../REAL/MIDDLE.STG"}}, true},
      {"link to a file not there yet", {{"SETUPS/ATLANTA.STG", "../REAL/KEPT.STG"}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder scratch;
    fs::create_directory(scratch / "SETUPS");
    fs::create_directory(scratch / "REAL");
    const std::string real = scratch / "REAL/KEPT.STG";
    if (c.targetExists) WriteWhole(real, EarlierBytes());
    for (const auto& [link, named] : c.links) {
      // A leading @ stands for the scratch folder, whose path is known only at run time:
      // "@/REAL/KEPT.STG" becomes that path followed by "/REAL/KEPT.STG". Other texts are stored
      // as they are and resolved from the folder holding the link.
      const std::string to = named[0] == '@' ? scratch.Path() + named.substr(1) : named;
      fs::create_symlink(to, scratch / link);
    }
    const std::string path = scratch / "SETUPS/ATLANTA.STG";
    const auto linkText = fs::read_symlink(path);

    PosixFileSystem files;
    EXPECT_EQ(SaveFile(files, path, DefaultTexts(), kComment), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(fs::read_symlink(path), linkText);
    // The name field comes from the path the user chose.
    EXPECT_EQ(ReadWhole(real), ExpectedAfterSave("ATLANTA.", c.targetExists ? EarlierBytes() : ""));
    EXPECT_EQ(Listing(scratch / "SETUPS"), std::vector<std::string>{"ATLANTA.STG"});
    const auto realListing = Listing(scratch / "REAL");
    // One link always lies in SETUPS and any further one in REAL, so the count of links equals the
    // count of names expected here: 1 for KEPT.STG alone, 2 with MIDDLE.STG.
    EXPECT_EQ(realListing.size(), c.links.size());  // the file and any middle link, no temporary file
  }
}

// Following either link leads back to the other, so there is no file at the end to write. The
// listing names links without following them, so both still appear.
TEST(SaveTargetTest, ASymbolicLinkLoopFailsWithoutCreatingAnything) {
  ScratchFolder scratch;
  fs::create_symlink("B.STG", scratch / "A.STG");
  fs::create_symlink("A.STG", scratch / "B.STG");
  PosixFileSystem files;
  EXPECT_TRUE(IsSaveError(SaveFile(files, scratch / "A.STG", DefaultTexts(), kComment)));
  EXPECT_EQ(Listing(scratch.Path()), (std::vector<std::string>{"A.STG", "B.STG"}));
}

TEST(SaveTargetTest, ASavedFileKeepsItsPermissionBits) {
  ScratchFolder scratch;
  const std::string path = scratch / "ATLANTA.STG";
  WriteWhole(path, EarlierBytes());
  // Under the usual umask of 022 a new file would get 0644, so 0640 shows that the mode was
  // carried over.
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  PosixFileSystem files;
  ASSERT_EQ(SaveFile(files, path, DefaultTexts(), kComment), std::nullopt);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the sanitizer with a macro, Clang through __has_feature. The test of the feature
// sits in an inner #if because a compiler without __has_feature could not parse it in the same
// condition.
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// The address space the process uses now, in bytes.
std::size_t AddressSpaceInUse() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // The kernel gives the figure in kB after the label's seven characters. stoul skips the blanks
    // before the number and stops at the unit, so "VmSize: 2000 kB" gives 2,048,000.
    if (line.rfind("VmSize:", 0) == 0) return std::stoul(line.substr(7)) * 1024;
  }
  return 0;
}

// The file is 96 MiB while the child may grow by only 32 MiB, so a save that loaded the whole file
// into memory would fail.
TEST(SaveTargetTest, ASaveOverALargeFileNeedsLittleMemory) {
  if (kAddressSanitizer) GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
  ScratchFolder scratch;
  const std::string path = scratch / "ATLANTA.STG";
  constexpr off_t kSize = off_t{96} << 20;
  WriteWhole(path, EarlierBytes());
  {
    const int fd = ::open(path.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    // Writing far past the end leaves a hole that reads as zeros, so the file has its full size
    // without 96 MiB being written.
    ASSERT_EQ(::pwrite(fd, "END", 3, kSize - 3), 3);
    ::close(fd);
  }
  // The child may grow by less than the file's size.
  const auto result = RunInChild(
      [&] {
        // Measured inside the child, which inherits the parent's address space, so that the
        // allowance counts growth only. The limit ends with the child.
        const rlimit limit{AddressSpaceInUse() + (std::size_t{32} << 20), RLIM_INFINITY};
        // The separate code 3 keeps a refused limit from passing for a failed save.
        if (::setrlimit(RLIMIT_AS, &limit) != 0) return 3;
        PosixFileSystem files;
        return SaveFile(files, path, DefaultTexts(), kComment) ? 1 : 0;
      },
      120);
  ASSERT_TRUE(result.finished) << "the save died";
  EXPECT_EQ(result.exitCode, 0);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_size, kSize);
  std::ifstream in(path, std::ios::binary);
  // Only the first 147 and the last 3 bytes are read, which is enough to show that the new start
  // and the old end are both in place.
  std::string head(144 + 3, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  EXPECT_EQ(head, ExpectedAfterSave("ATLANTA.", "").substr(0, head.size()));
  std::string tail(3, '\0');
  in.seekg(kSize - 3);
  in.read(tail.data(), 3);
  EXPECT_EQ(tail, "END");
}

}  // namespace
}  // namespace gridvane
