// Opening what is not a setup file: anything but a regular file is a failed
// open that returns at once, and a read takes only the bytes it uses however
// large the file is. Also paths with blanks and non-ASCII characters.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <filesystem>

#include "common/number_text.h"
#include "editor/file_messages.h"
#include "model/field_table.h"
#include "setupfile/file_layout.h"
#include "setupfile/save_path.h"
#include "setupfile/setup_file.h"
#include "support/child_process.h"
#include "support/fake_file_system.h"
#include "support/file_bytes.h"
#include "support/folder_listing.h"
#include "support/scratch_folder.h"

namespace gridvane {
namespace {

using testing::FakeFileSystem;
using testing::Listing;
using testing::ReadWhole;
using testing::RunInChild;
using testing::ScratchFolder;
using testing::WriteWhole;
namespace fs = std::filesystem;

const Notice kOpenError{"Error in opening file!", "Open File Error", NoticeIcon::Exclamation};

// A fixed part whose field values are their file offsets, with comment
// length n, followed by n comment bytes 'c'.
std::string SetupBytes(int n) {
  std::string bytes(144, '\0');
  for (const FieldSlot& slot : kFileLayout) bytes[static_cast<std::size_t>(slot.offset)] = static_cast<char>(slot.offset);
  bytes[140] = static_cast<char>(n & 0xFF);
  bytes[141] = static_cast<char>((n >> 8) & 0xFF);
  return bytes + std::string(static_cast<std::size_t>(n), 'c');
}

TEST(OpenHostileTest, AnythingButARegularFileIsAFailedOpenThatNeverBlocks) {
  ScratchFolder scratch;
  ASSERT_EQ(::mkfifo((scratch / "FIFO.STG").c_str(), 0644), 0);
  fs::create_directory(scratch / "FOLDER.STG");
  fs::create_symlink("FIFO.STG", scratch / "TOFIFO.STG");
  {
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = scratch / "SOCKET.STG";
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, socketPath.c_str());
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(sock);
  }
  const auto before = Listing(scratch.Path());

  const std::string paths[] = {
      scratch / "FIFO.STG",       // no writer: a blocking open would wait for ever
      scratch / "TOFIFO.STG",     // a link to it
      scratch / "FOLDER.STG",
      scratch / "SOCKET.STG",
      scratch / "MISSING.STG",
      "/dev/null",
      "/dev/zero",                // endless: a read of it would never end
      "",
  };
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    const auto result = RunInChild(
        [&] {
          PosixFileSystem files;
          const auto content = OpenFile(files, path);
          return !content && OpenFailureNotice(content.error()) == kOpenError ? 0 : 1;
        },
        20);
    EXPECT_FALSE(result.timedOut) << "the open blocked";
    EXPECT_TRUE(result.finished);
    EXPECT_EQ(result.exitCode, 0);
  }
  // Opening created nothing and changed nothing.
  EXPECT_EQ(Listing(scratch.Path()), before);
  EXPECT_TRUE(Listing(scratch / "FOLDER.STG").empty());
}

TEST(OpenHostileTest, AHugeFileIsReadOnlyAsFarAsTheSetupReaches) {
  for (const int n : {0, 1, 32767}) {
    SCOPED_TRACE("comment length " + std::to_string(n));
    ScratchFolder scratch;
    const std::string path = scratch / "HUGE.STG";
    WriteWhole(path, SetupBytes(n));
    {
      // A gibibyte, almost all of it a hole that costs no disk.
      const int fd = ::open(path.c_str(), O_WRONLY);
      ASSERT_GE(fd, 0);
      ASSERT_EQ(::ftruncate(fd, off_t{1} << 30), 0);
      ::close(fd);
    }
    PosixFileSystem posix;
    FakeFileSystem files(posix);
    files.FailAt(0);
    const auto content = OpenFile(files, path);
    ASSERT_TRUE(content);
    EXPECT_EQ(files.BytesRequested(), 144u + static_cast<std::size_t>(n));
    EXPECT_EQ(files.BytesDelivered(), 144u + static_cast<std::size_t>(n));
    EXPECT_EQ(content->values[15], 4.0);   // offset 4
    EXPECT_EQ(content->values[14], 124.0); // offset 124
    EXPECT_EQ(content->comment, std::string(static_cast<std::size_t>(n), 'c'));
  }
}

TEST(OpenHostileTest, AFileEndingBeforeItsCommentDoesNotOpenAndReadsNoFurther) {
  ScratchFolder scratch;
  const std::string path = scratch / "SHORT.STG";
  WriteWhole(path, SetupBytes(100).substr(0, 243));
  PosixFileSystem posix;
  FakeFileSystem files(posix);
  files.FailAt(0);
  const auto content = OpenFile(files, path);
  ASSERT_FALSE(content);
  EXPECT_EQ(OpenFailureNotice(content.error()), kOpenError);
  EXPECT_EQ(files.BytesRequested(), 244u);
  EXPECT_EQ(files.BytesDelivered(), 243u);
}

TEST(OpenHostileTest, PathsWithBlanksAndNonAsciiCharactersOpenAndSave) {
  const std::string paths[] = {
      "With blanks/ATLANTA.STG",
      "  leading and trailing  /A B.STG",
      "Größe Über/ÉTÉ 1.STG",
      "Fahrer é/Bristol.st1",
      "\xE6\x97\xA5\xE6\x9C\xAC/SUZUKA.STG",  // Japanese folder name
  };
  std::array<std::string, kFieldCount> texts;
  for (int i = 0; i < kFieldCount; ++i) texts[static_cast<std::size_t>(i)] = std::to_string(7 * i - 50);
  texts[28] = "65535";
  const std::string comment = "Zeile 1\r\nZeile 2 \xC3\xBC";  // ü, stored as one byte
  for (const std::string& relative : paths) {
    SCOPED_TRACE(relative);
    ScratchFolder scratch;
    const std::string path = scratch / relative;
    fs::create_directories(fs::path(path).parent_path());
    PosixFileSystem files;
    ASSERT_EQ(SaveFile(files, path, texts, comment), std::nullopt);
    const auto bytes = ReadWhole(path);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 144u + 17u);
    EXPECT_EQ(bytes->substr(128, 8), SaveNameField(path).value());
    const auto content = OpenFile(files, path);
    ASSERT_TRUE(content);
    for (int i = 0; i < kFieldCount; ++i) {
      EXPECT_EQ(NumberText(content->values[static_cast<std::size_t>(i)]), texts[static_cast<std::size_t>(i)]) << i;
    }
    EXPECT_EQ(content->comment, comment);
    EXPECT_EQ(Listing(fs::path(path).parent_path().string()), std::vector<std::string>{fs::path(path).filename().string()});
  }
}

}  // namespace
}  // namespace gridvane
