// The file-access layer of the system the tests are built for: the POSIX
// one on Linux, the Windows one on Windows (run under Wine here). One table
// of cases for both; where the systems differ the row says so.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "common/utf8_path.h"
#include "setup_fixture.h"
#include "setupfile/setup_file.h"
#include "setupfile/system_file_system.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace gridvane {
namespace {

namespace fs = std::filesystem;

// A folder and a file named with accents and a space, as UTF-8 text.
const std::string kAccentedFolder =
    "Pistes d\xC3\xA9"
    "fi/\xC3\x89t\xC3\xA9";
// The L after \x89 is no hex digit, so this literal stays whole. The folder's name above is split
// because the f of "fi" would otherwise be read as part of the \xA9 escape.
const std::string kAccentedFile = "\xC3\x89LAN.STG";

// Sets the disk up and checks it through std::filesystem and the byte helpers, while files_ is the
// layer under test, so one side's view is held against the other's. Relative names pass through
// PathFromUtf8, never straight to fs::path, because Windows would not read narrow text as UTF-8.
class FileSystemLayer : public ::testing::Test {
 protected:
  // The UTF-8 path of `relative` (UTF-8 too) in the test's folder.
  std::string Path(const std::string& relative) const { return Utf8FromPath(folder_ / PathFromUtf8(relative)); }
  // Makes the parent folders first, so a test may name a nested file straight away; folders
  // already there are no error.
  void Write(const std::string& relative, const std::string& bytes) const {
    const fs::path file = folder_ / PathFromUtf8(relative);
    fs::create_directories(file.parent_path());
    testing::WriteWhole(file, bytes);
  }
  std::string Read(const std::string& relative) const { return testing::ReadBytes(folder_ / PathFromUtf8(relative)); }
  // The iteration order is unspecified, so callers compare only the count or a single name.
  std::vector<std::string> Entries(const std::string& relative) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_ / PathFromUtf8(relative))) {
      names.push_back(Utf8FromPath(entry.path().filename()));
    }
    return names;
  }

  SystemFileSystem files_;
  testing::TempFolder temp_;
  // Refers into temp_, which must stay declared above it: members are initialized in declaration
  // order.
  const fs::path& folder_ = temp_.Root();
};

// A count past the end is cut to what is there, and an offset past the end is an empty success
// rather than an error: offset 8 with count 100 in ten bytes gives "89", offset 20 gives "".
TEST_F(FileSystemLayer, OpenReadsRegularFilesOnlyAndBoundsEachRead) {
  Write("SETUPS/TEN.STG", "0123456789");
  Write(kAccentedFolder + "/" + kAccentedFile, "accented");
  const struct {
    const char* what;
    std::string path;
    std::size_t offset, count;
    std::string bytes;  // what ReadAt gives
  } reads[] = {
      {"the start", Path("SETUPS/TEN.STG"), 0, 4, "0123"},
      {"the middle", Path("SETUPS/TEN.STG"), 2, 3, "234"},
      {"past the end: only what is there", Path("SETUPS/TEN.STG"), 8, 100, "89"},
      {"wholly past the end", Path("SETUPS/TEN.STG"), 20, 5, ""},
      {"a file in an accented folder", Path(kAccentedFolder + "/" + kAccentedFile), 0, 100, "accented"},
  };
  for (const auto& row : reads) {
    SCOPED_TRACE(row.what);
    auto opened = files_.OpenForReading(row.path);
    ASSERT_TRUE(opened.has_value()) << opened.error().description;
    auto bytes = files_.ReadAt(opened->handle, row.offset, row.count);
    // Closed before the assertion, which would leave the test on failure and keep the handle open.
    files_.Close(opened->handle);
    ASSERT_TRUE(bytes.has_value()) << bytes.error().description;
    EXPECT_EQ(*bytes, row.bytes);
  }
  EXPECT_EQ(Read("SETUPS/TEN.STG"), "0123456789");
  // The open gives the file's size as well.
  auto ten = files_.OpenForReading(Path("SETUPS/TEN.STG"));
  ASSERT_TRUE(ten.has_value());
  EXPECT_EQ(ten->size, 10u);
  files_.Close(ten->handle);
}

// A garage reads its files on several threads through one file system:
// each thread's handles stay its own, every read gives its own file's bytes.
TEST_F(FileSystemLayer, ThreadsOpeningAndReadingAtOnceEachReadTheirOwnFiles) {
  // 8 threads read 40 files each in 5 rounds, 1600 reads in all. With k below 1000 each content is
  // unique: thread 3's file 7 holds "3007", so bytes from another thread's handle show up as a
  // wrong number.
  constexpr int kThreads = 8;
  constexpr int kFilesEach = 40;
  for (int t = 0; t < kThreads; ++t) {
    for (int k = 0; k < kFilesEach; ++k)
      Write("T" + std::to_string(t) + "/" + std::to_string(k), std::to_string(t * 1000 + k));
  }
  // The threads only count what goes wrong; the single assertion runs in the main thread after
  // they have ended.
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // The thread number is copied because the loop changes its variable while the thread runs. The
    // rest is captured by reference and must outlive the joins below.
    threads.emplace_back([&, t] {
      for (int round = 0; round < 5; ++round) {
        for (int k = 0; k < kFilesEach; ++k) {
          const std::string expected = std::to_string(t * 1000 + k);
          auto opened = files_.OpenForReading(Path("T" + std::to_string(t) + "/" + std::to_string(k)));
          if (!opened) {
            // A failed open gave no handle, so there is nothing to read or close.
            ++wrong;
            continue;
          }
          auto bytes = files_.ReadAt(opened->handle, 0, 100);
          files_.Close(opened->handle);
          if (!bytes || *bytes != expected) ++wrong;
        }
      }
    });
  }
  // Joining comes before the count is read and before the captured locals go out of scope.
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong.load(), 0);
}

TEST_F(FileSystemLayer, OpenRefusesAllButAnExistingRegularFile) {
  fs::create_directories(folder_ / "SETUPS");
#ifdef _WIN32
  const std::string device = "NUL";
#else
  // The device exists and can be opened by name, so the refusal has to come from a check of what
  // it is, not from a failed lookup.
  const std::string device = "/dev/null";
#endif
  const struct {
    const char* what;
    std::string path;
    std::string error;  // empty: the system's own description
  } refusals[] = {
      {"a folder", Path("SETUPS"), "Not a regular file"},
      {"a device", device, "Not a regular file"},
      {"a missing file", Path("SETUPS/MISSING.STG"), ""},
      {"a file in a missing folder", Path("NOWHERE/MISSING.STG"), ""},
  };
  for (const auto& row : refusals) {
    SCOPED_TRACE(row.what);
    auto handle = files_.OpenForReading(row.path);
    ASSERT_FALSE(handle.has_value());
    // The layer's own "Not a regular file" carries the same kind as an error reported by the
    // system.
    EXPECT_EQ(handle.error().kind, FileErrorKind::System);
    // The system's wording differs between platforms and languages, so only its presence is
    // checked.
    if (row.error.empty()) {
      EXPECT_FALSE(handle.error().description.empty());
    } else {
      EXPECT_EQ(handle.error().description, row.error);
    }
  }
  EXPECT_EQ(Entries("SETUPS").size(), 0u);  // opening never creates
}

// The link count decides how a save may go: with 1 a new file can take the name, with 2 a rename
// would part the two names. A name not yet there is a success with exists false and 0 links.
TEST_F(FileSystemLayer, InspectTargetTellsWhatASaveWouldReplace) {
  Write("SETUPS/OLD.STG", "old");
  Write("SETUPS/TWICE.STG", "old");
  // A hard link is a second name for the same file, which raises the link count of both names to
  // 2.
  fs::create_hard_link(folder_ / "SETUPS" / "TWICE.STG", folder_ / "SETUPS" / "AGAIN.STG");
  Write(kAccentedFolder + "/" + kAccentedFile, "old");
  const struct {
    const char* what;
    std::string path, folder;
    bool exists;
    unsigned links;
  } targets[] = {
      {"an existing file", Path("SETUPS/OLD.STG"), Path("SETUPS"), true, 1},
      {"a file with a second name", Path("SETUPS/TWICE.STG"), Path("SETUPS"), true, 2},
      {"a new file", Path("SETUPS/NEW.STG"), Path("SETUPS"), false, 0},
      {"an existing file in an accented folder", Path(kAccentedFolder + "/" + kAccentedFile), Path(kAccentedFolder),
       true, 1},
  };
  for (const auto& row : targets) {
    SCOPED_TRACE(row.what);
    auto target = files_.InspectTarget(row.path);
    ASSERT_TRUE(target.has_value()) << target.error().description;
    // The path comes back as it was given, with the folder being the part before the last name.
    EXPECT_EQ(target->path, row.path);
    EXPECT_EQ(target->folder, row.folder);
    EXPECT_EQ(target->exists, row.exists);
    EXPECT_EQ(target->links, row.links);
    // The tests' own folders: this user may add and replace names there.
    if (row.exists) {
      EXPECT_TRUE(target->folderWritable);
    }
  }

  // A folder under the target's name is an error, not a target that does not exist.
  auto folder = files_.InspectTarget(Path("SETUPS"));
  ASSERT_FALSE(folder.has_value());
  EXPECT_EQ(folder.error().description, "Not a regular file");
}

TEST_F(FileSystemLayer, InspectTargetRefusesAReadOnlyFile) {
  Write("SETUPS/LOCKED.STG", "locked");
  const fs::path locked = folder_ / "SETUPS" / "LOCKED.STG";
  // Takes the write bit from owner, group and others; on Windows this sets the read-only
  // attribute.
  fs::permissions(locked, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  auto target = files_.InspectTarget(Path("SETUPS/LOCKED.STG"));
  // Write access comes back before the assertions, which may leave the test early: Windows does
  // not delete a read-only file, and the temporary folder has to go at the end.
  fs::permissions(locked, fs::perms::owner_write, fs::perm_options::add);
  ASSERT_FALSE(target.has_value());
  EXPECT_FALSE(target.error().description.empty());
  EXPECT_EQ(Read("SETUPS/LOCKED.STG"), "locked");
}

// Walks the steps of a replacing save in order: create beside the target, write, flush, close,
// rename, flush the folder. The target keeps its earlier content until the rename.
TEST_F(FileSystemLayer, TemporaryFileBesideTheTargetReplacesIt) {
  const struct {
    const char* what;
    std::string folder, name;
    bool existing;
  } saves[] = {
      {"over an existing file", "SETUPS/A", "OLD.STG", true},
      {"to a new name", "SETUPS/B", "NEW.STG", false},
      {"over a file in an accented folder", kAccentedFolder, kAccentedFile, true},
  };
  for (const auto& row : saves) {
    SCOPED_TRACE(row.what);
    const std::string relative = row.folder + "/" + row.name;
    if (row.existing) Write(relative, "the earlier content");
    // The row with a new name has had no Write, so its folder does not exist yet.
    fs::create_directories(folder_ / PathFromUtf8(row.folder));

    std::string temporary;
    auto handle = files_.CreateTemporary(Path(row.folder), temporary);
    ASSERT_TRUE(handle.has_value()) << handle.error().description;
    // The temporary file must lie in the target's own folder, since a rename cannot cross from one
    // file system to another. Going through a path and back brings the separators to one form
    // before comparing.
    EXPECT_EQ(Utf8FromPath(PathFromUtf8(temporary).parent_path()), Path(row.folder));
    // Two writes with explicit offsets: "new" fills bytes 0 to 2 and " content" continues at 3.
    ASSERT_TRUE(files_.WriteAt(*handle, 0, "new").has_value());
    ASSERT_TRUE(files_.WriteAt(*handle, 3, " content").has_value());
    ASSERT_TRUE(files_.Flush(*handle).has_value());
    // Closed before the rename, because Windows refuses to rename a file that is held open without
    // delete sharing.
    files_.Close(*handle);
    auto renamed = files_.Rename(temporary, Path(relative));
    ASSERT_TRUE(renamed.has_value()) << renamed.error().description;
    // Flushing the file covers its bytes; the new name is an entry of the folder and needs a flush
    // of its own.
    ASSERT_TRUE(files_.FlushFolder(Path(row.folder)).has_value());

    EXPECT_EQ(Read(relative), "new content");
    // Exactly one name is left: the temporary one became the target's and did not stay beside it.
    EXPECT_EQ(Entries(row.folder), std::vector<std::string>{row.name});
  }
}

TEST_F(FileSystemLayer, ARelativeTargetIsReplacedAsAWholeOneIs) {
  // As a script or the command line names it: from the current folder,
  // with "." and "..", separators as typed.
  struct BackAtTheEnd {
    // Remembers the current folder when constructed and restores it on every way out, a failed
    // ASSERT included. The setting belongs to the whole process, so other tests would feel it, and
    // Windows cannot delete a folder that is still current.
    fs::path folder = fs::current_path();
    ~BackAtTheEnd() { fs::current_path(folder); }
  } back;
  // Must follow the construction of `back`, which would otherwise remember the test's folder.
  fs::current_path(folder_);
  for (const char* target : {"./SETUPS/OLD.STG", "SETUPS/X/../OLD.STG"}) {
    SCOPED_TRACE(target);
    Write("SETUPS/OLD.STG", "the earlier content");
    // X has to exist for "SETUPS/X/../OLD.STG": POSIX looks X up before it applies the "..".
    fs::create_directories(folder_ / "SETUPS" / "X");
    std::string temporary;
    auto handle = files_.CreateTemporary("SETUPS", temporary);
    ASSERT_TRUE(handle.has_value()) << handle.error().description;
    ASSERT_TRUE(files_.WriteAt(*handle, 0, "new content").has_value());
    files_.Close(*handle);
    auto renamed = files_.Rename(temporary, target);
    EXPECT_TRUE(renamed.has_value()) << renamed.error().description;
    // Even a failed rename must leave the target whole, so the content is compared in both
    // outcomes.
    EXPECT_EQ(Read("SETUPS/OLD.STG"), renamed ? "new content" : "the earlier content");
    // Only a failed rename leaves the temporary name behind; it is cleared away before the next
    // round.
    if (!renamed) files_.Remove(temporary);
  }
}

// Writing "ab" at offset 2 turns "0123456789" into "01ab456789". The bytes on both sides and the
// length of 10 stay, so opening for writing does not truncate.
TEST_F(FileSystemLayer, WriteInPlaceNeitherCreatesNorShortens) {
  Write(kAccentedFolder + "/" + kAccentedFile, "0123456789");
  auto handle = files_.OpenForWriting(Path(kAccentedFolder + "/" + kAccentedFile));
  ASSERT_TRUE(handle.has_value()) << handle.error().description;
  ASSERT_TRUE(files_.WriteAt(*handle, 2, "ab").has_value());
  ASSERT_TRUE(files_.Flush(*handle).has_value());
  files_.Close(*handle);
  EXPECT_EQ(Read(kAccentedFolder + "/" + kAccentedFile), "01ab456789");

  // A missing file is refused, and the check on disk shows that the attempt did not create it.
  auto missing = files_.OpenForWriting(Path(kAccentedFolder + "/MISSING.STG"));
  ASSERT_FALSE(missing.has_value());
  EXPECT_FALSE(fs::exists(folder_ / PathFromUtf8(kAccentedFolder + "/MISSING.STG")));
  auto folder = files_.OpenForWriting(Path(kAccentedFolder));
  ASSERT_FALSE(folder.has_value());
}

TEST_F(FileSystemLayer, RemoveDeletesATemporaryFile) {
  fs::create_directories(folder_ / "SETUPS");
  std::string temporary;
  auto handle = files_.CreateTemporary(Path("SETUPS"), temporary);
  ASSERT_TRUE(handle.has_value()) << handle.error().description;
  files_.Close(*handle);
  // One entry right after creation: the temporary file exists on disk before anything is written
  // to it.
  EXPECT_EQ(Entries("SETUPS").size(), 1u);
  files_.Remove(temporary);
  EXPECT_EQ(Entries("SETUPS").size(), 0u);
}

// The number the system tells one file from another by (inode, file index).
std::uint64_t FileIdentity(const fs::path& file) {
#ifdef _WIN32
  HANDLE handle = ::CreateFileW(file.wstring().c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, 0, nullptr);
  BY_HANDLE_FILE_INFORMATION information{};
  // The information is asked for only with a valid handle; if either call fails the result is 0.
  const bool known = handle != INVALID_HANDLE_VALUE && ::GetFileInformationByHandle(handle, &information);
  if (handle != INVALID_HANDLE_VALUE) ::CloseHandle(handle);
  // The high half is widened to 64 bits before the shift, as shifting a 32-bit value by 32 is
  // undefined. High 1 and low 2 give 0x100000002.
  return known ? (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow : 0;
#else
  struct stat st {};
  return ::stat(file.c_str(), &st) == 0 ? static_cast<std::uint64_t>(st.st_ino) : 0;
#endif
}

// A save of a file with one name in a folder of this user's goes the
// rename way (a new file takes the name) and keeps what the file was beyond
// its bytes: its permission bits on Linux, its attributes on Windows.
TEST_F(FileSystemLayer, SaveKeepsWhatTheFileWas) {
  const std::string relative = kAccentedFolder + "/SETUPS/ATLANTA.STG";
  // The save below writes the values and comment already in the file, so the bytes cannot tell
  // whether a new file was made; the identity can. The "tail" lies past the comment and has to be
  // carried over.
  Write(relative, testing::DistinctFileBytes() + "tail");
  const fs::path file = folder_ / PathFromUtf8(relative);
#ifdef _WIN32
  const std::wstring wide = file.wstring();
  ASSERT_TRUE(::SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
  ASSERT_NE(::GetFileAttributesW(wide.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
#else
  // Read and write for the owner, read for the group, nothing for others: a distinct set of bits
  // that the replacing file has to be given.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
#endif

  // Taken before the save. The old file still holds its number while the temporary one is created
  // beside it, so a replacement gets a different one.
  const std::uint64_t before = FileIdentity(file);
  ASSERT_EQ(SaveFile(files_, Utf8FromPath(file), testing::DistinctFieldTexts(), "A\r\nB"), std::nullopt);
  EXPECT_NE(FileIdentity(file), before);
  EXPECT_EQ(Read(relative), testing::DistinctFileBytes() + "tail");
#ifdef _WIN32
  EXPECT_NE(::GetFileAttributesW(wide.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
#else
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
#endif
  // The save leaves no temporary file behind.
  EXPECT_EQ(Entries(kAccentedFolder + "/SETUPS"), std::vector<std::string>{"ATLANTA.STG"});
}

// A rename would leave the second name with the old content: the save
// writes in place, and both names show the new bytes.
TEST_F(FileSystemLayer, SaveOfAFileWithTwoNamesReachesBoth) {
  // Longer than the setup written over it, so the end of the old content can be seen to survive.
  const std::string earlier(200, 'x');
  Write("SETUPS/ATLANTA.STG", earlier);
  fs::create_hard_link(folder_ / "SETUPS" / "ATLANTA.STG", folder_ / "SETUPS" / "OTHER.STG");
  ASSERT_EQ(SaveFile(files_, Path("SETUPS/ATLANTA.STG"), testing::DistinctFieldTexts(), "A\r\nB"), std::nullopt);
  // The encoded setup takes 147 bytes, 144 fixed and 3 of comment, so the last 53 of the 200 x's
  // remain.
  const std::string expected = testing::DistinctFileBytes() + earlier.substr(testing::DistinctFileBytes().size());
  EXPECT_EQ(Read("SETUPS/ATLANTA.STG"), expected);
  EXPECT_EQ(Read("SETUPS/OTHER.STG"), expected);
  EXPECT_EQ(Entries("SETUPS").size(), 2u);
}

// Gives table rows and failure messages readable words. The switch has no default, so a compiler
// can warn of an unhandled kind; "?" is reached only by a value outside the enumeration.
std::string KindName(EntryKind kind) {
  switch (kind) {
    case EntryKind::RegularFile: return "file";
    case EntryKind::Folder: return "folder";
    case EntryKind::Link: return "link";
    case EntryKind::Other: return "other";
  }
  return "?";
}

// A tree with a name of every kind (links, loops and FIFOs where the
// system has them without privileges), its one file's time set to
// 2024-05-01T12:34:56Z.
class FolderLayer : public FileSystemLayer {
 protected:
  // Nanoseconds since the Unix epoch: the seconds are widened to 64 bits before being multiplied
  // by a thousand million.
  static constexpr std::int64_t kModified = std::int64_t{1714566896} * 1'000'000'000;

  void SetUp() override {
    Write("TREE/TEN.STG", "0123456789");
    Write("TREE/" + kAccentedFile, "accented");
    fs::create_directories(folder_ / "TREE" / "sub");
    using namespace std::chrono;
    // The file clock may count from another epoch than the system clock, so the time is converted
    // rather than built from the raw seconds.
    fs::last_write_time(folder_ / "TREE" / "TEN.STG", file_clock::from_sys(sys_seconds{seconds{1714566896}}));
#ifndef _WIN32
    // A relative link target is resolved from the link's own folder, so "TEN.STG" means the one in
    // TREE. "broken" leads to a name that does not exist and "loop" to itself, so neither can be
    // followed to an end.
    fs::create_symlink("TEN.STG", folder_ / "TREE" / "tofile");
    fs::create_symlink("sub", folder_ / "TREE" / "tosub");
    fs::create_symlink("nowhere", folder_ / "TREE" / "broken");
    fs::create_symlink("loop", folder_ / "TREE" / "loop");
    ASSERT_EQ(::mkfifo((folder_ / "TREE" / "pipe").c_str(), 0644), 0);
#endif
  }
};

// Links are reported as links here, even where they lead to a file or a folder; FactsOf below
// follows them.
TEST_F(FolderLayer, ListFolderTellsWhatEachNameIsItself) {
  auto listed = files_.ListFolder(Path("TREE"));
  ASSERT_TRUE(listed.has_value()) << listed.error().description;
  std::vector<std::string> entries;
  for (const FolderEntry& entry : *listed) entries.push_back(entry.name + " " + KindName(entry.kind));
  std::sort(entries.begin(), entries.end());
  std::vector<std::string> expected = {"TEN.STG file", kAccentedFile + " file", "sub folder"};
#ifndef _WIN32
  // A FIFO is listed, never opened: with no writer an open would wait.
  expected.insert(expected.end(), {"broken link", "loop link", "pipe other", "tofile link", "tosub link"});
#endif
  // Both lists are sorted because the system promises no order, and this sort has to follow the
  // platform's additions.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(entries, expected);

  // An empty folder is a success with no entries, so "." and ".." are not reported.
  auto empty = files_.ListFolder(Path("TREE/sub"));
  ASSERT_TRUE(empty.has_value()) << empty.error().description;
  EXPECT_TRUE(empty->empty());
  for (const char* notAFolder : {"MISSING", "TREE/TEN.STG"}) {
    SCOPED_TRACE(notAFolder);
    auto refused = files_.ListFolder(Path(notAFolder));
    ASSERT_FALSE(refused.has_value());
    EXPECT_FALSE(refused.error().description.empty());
  }
}

// A link that can be followed gives the facts of what it leads to: "tofile" has the 10 bytes and
// the time of TEN.STG. One that cannot, broken or looping, is still a success, of kind link with
// size and time 0.
TEST_F(FolderLayer, FactsOfTellsWhereANameLeads) {
  struct Row {
    std::string name;
    std::string kind;
    std::uint64_t size;
    std::int64_t modified;  // -1: not compared
  };
  std::vector<Row> rows = {
      {"TEN.STG", "file", 10, kModified},
      {kAccentedFile, "file", 8, -1},
      {"sub", "folder", 0, -1},
  };
#ifndef _WIN32
  rows.insert(rows.end(), {
                              {"tofile", "file", 10, kModified},
                              {"tosub", "folder", 0, -1},
                              {"broken", "link", 0, 0},
                              {"loop", "link", 0, 0},
                              {"pipe", "other", 0, -1},
                          });
#endif
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto facts = files_.FactsOf(Path("TREE/" + row.name));
    ASSERT_TRUE(facts.has_value()) << facts.error().description;
    EXPECT_EQ(KindName(facts->kind), row.kind);
    // A folder's size is the file system's own affair, so it is not compared.
    if (row.kind != "folder") {
      EXPECT_EQ(facts->size, row.size);
    }
    if (row.modified >= 0) {
      EXPECT_EQ(facts->modified, row.modified);
    }
    if (row.kind == "file") {
      // A file's open tells the same size and time as the look at its name:
      // a garage takes them from either and compares them with each other.
      auto opened = files_.OpenForReading(Path("TREE/" + row.name));
      ASSERT_TRUE(opened.has_value()) << opened.error().description;
      files_.Close(opened->handle);
      EXPECT_EQ(opened->size, facts->size);
      EXPECT_EQ(opened->modified, facts->modified);
    }
  }
  // A name that is not there is an error, unlike a broken link, whose name does exist.
  auto missing = files_.FactsOf(Path("TREE/MISSING.STG"));
  ASSERT_FALSE(missing.has_value());
  EXPECT_FALSE(missing.error().description.empty());
}

// The answers are compared with each other, not with the path the test built, because the
// temporary folder may itself be reached through a link.
TEST_F(FolderLayer, RealPathGivesOneAnswerForEveryWayToAFolder) {
  auto sub = files_.RealPath(Path("TREE/sub"));
  ASSERT_TRUE(sub.has_value()) << sub.error().description;
  std::vector<std::string> ways = {Path("TREE/sub/../sub"), Path("TREE/./sub")};
#ifndef _WIN32
  ways.push_back(Path("TREE/tosub"));
#endif
  for (const std::string& way : ways) {
    SCOPED_TRACE(way);
    auto real = files_.RealPath(way);
    ASSERT_TRUE(real.has_value()) << real.error().description;
    EXPECT_EQ(*real, *sub);
  }
  auto tree = files_.RealPath(Path("TREE"));
  ASSERT_TRUE(tree.has_value()) << tree.error().description;
  // Guards against an answer that is the same for all folders.
  EXPECT_NE(*tree, *sub);
  EXPECT_FALSE(files_.RealPath(Path("TREE/MISSING")).has_value());
}

TEST_F(FolderLayer, MakeFolderMakesOneFolderOrFindsItThere) {
  const std::string made = "TREE/" + kAccentedFile + " folder";
  auto first = files_.MakeFolder(Path(made));
  ASSERT_TRUE(first.has_value()) << first.error().description;
  EXPECT_TRUE(fs::is_directory(folder_ / PathFromUtf8(made)));
  // Making a folder a second time succeeds, so a caller need not look first.
  auto again = files_.MakeFolder(Path(made));
  EXPECT_TRUE(again.has_value()) << "a folder already there is made";
  // A regular file holding the name is refused, and so is a folder whose parent is missing, since
  // just one level is made.
  for (const char* refused : {"TREE/TEN.STG", "TREE/MISSING/INNER"}) {
    SCOPED_TRACE(refused);
    auto failed = files_.MakeFolder(Path(refused));
    ASSERT_FALSE(failed.has_value());
    EXPECT_FALSE(failed.error().description.empty());
  }
  // The failed call must not have made the missing parent on its way.
  EXPECT_FALSE(fs::exists(folder_ / "TREE" / "MISSING"));
  EXPECT_EQ(Read("TREE/TEN.STG"), "0123456789");
}

}  // namespace
}  // namespace gridvane
