// A file's stamp: its size and the bytes its setup takes, the fixed part
// and the comment it announces, fewer when the file ends sooner. A file no
// longer than the longest setup is read in one step; a longer one is read
// only as far as its setup reaches.

#include "setupfile/file_stamp.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <ostream>
#include <string>

#include "support/fake_file_system.h"

namespace gridvane {
namespace {

using testing::FakeFileSystem;

constexpr std::size_t kLongest = 144 + 32767;

// A fixed part announcing a comment of `n` bytes, then `after` bytes.
std::string File(std::int32_t n, std::size_t after) {
  std::string bytes(144, '\x11');
  const auto length = static_cast<std::uint32_t>(n);
  for (int k = 0; k < 4; ++k) bytes[static_cast<std::size_t>(140 + k)] = static_cast<char>((length >> (8 * k)) & 0xFF);
  for (std::size_t k = 0; k < after; ++k) bytes += static_cast<char>('a' + k % 26);
  return bytes;
}

struct StampCase {
  const char* name;
  std::string file;
  std::size_t stamped;  // how many of the file's first bytes the stamp holds
  int reads;            // ReadAt steps
  std::size_t requested;
  friend void PrintTo(const StampCase& c, std::ostream* os) { *os << c.name; }
};

class FileStampTable : public ::testing::TestWithParam<StampCase> {};

TEST_P(FileStampTable, HoldsTheSetupsBytesReadOnceWhenTheFileIsNoLongerThanASetup) {
  const StampCase& c = GetParam();
  FakeFileSystem files;
  files.Put("/s.stg", c.file);
  files.ResetCounts();
  const auto stamp = ReadStamp(files, "/s.stg");
  ASSERT_TRUE(stamp);
  EXPECT_EQ(stamp->size, c.file.size());
  EXPECT_EQ(stamp->bytes, c.file.substr(0, c.stamped));
  int reads = 0;
  for (const std::string& step : files.StepNames()) reads += step == "ReadAt" ? 1 : 0;
  EXPECT_EQ(reads, c.reads);
  EXPECT_EQ(files.BytesRequested(), c.requested);
}

INSTANTIATE_TEST_SUITE_P(
    Files, FileStampTable,
    ::testing::Values(StampCase{"a setup and nothing after", File(27, 27), 171, 1, 171},
                      StampCase{"bytes after the setup", File(27, 40), 171, 1, 184},
                      StampCase{"no comment", File(0, 0), 144, 1, 144},
                      StampCase{"the longest setup", File(32767, 32767), kLongest, 1, kLongest},
                      StampCase{"ends inside its comment", File(100, 56), 200, 2, 244},
                      StampCase{"ends inside the fixed part", File(27, 0).substr(0, 100), 100, 1, 144},
                      StampCase{"empty", "", 0, 1, 144},
                      StampCase{"a negative comment length", File(-1, 200), 144, 1, 344},
                      StampCase{"a comment length past any setup's", File(32768, 32767), 144, 1, kLongest},
                      StampCase{"longer than any setup", File(5, kLongest), 149, 2, 149},
                      StampCase{"longer than any setup, the longest comment", File(32767, 32768), kLongest, 2,
                                kLongest}),
    [](const auto& info) {
      std::string name;
      for (const char ch : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

TEST(FileStamp, AFailedReadOfTheCommentFailsTheStamp) {
  FakeFileSystem files;
  files.Put("/long.stg", File(5, kLongest));
  // Open, the fixed part, then the comment.
  files.FailAt(3);
  EXPECT_FALSE(ReadStamp(files, "/long.stg"));
  files.FailAt(2);
  EXPECT_FALSE(ReadStamp(files, "/long.stg"));
  files.FailAt(0);
  EXPECT_TRUE(ReadStamp(files, "/long.stg"));
}

TEST(FileStamp, WhatASaveWroteStampsAsTheFileReadBackWould) {
  // The file a save leaves: its new bytes, then what lay past them.
  const struct {
    const char* name;
    std::string content;
    std::size_t past;
  } cases[] = {
      {"a setup alone", File(20, 20), 0},
      {"a setup with bytes past it", File(20, 20), 300},
      {"an empty comment with bytes past it", File(0, 0), 5},
      {"the longest comment with bytes past it", File(32767, 32767), 70000},
      {"a comment length no setup holds", File(-1, 30), 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeFileSystem files;
    const std::string file = c.content + std::string(c.past, 'p');
    files.Put("/a.stg", file);
    EXPECT_EQ(StampOfWritten(c.content, file.size()), ReadStamp(files, "/a.stg").value());
  }
}

}  // namespace
}  // namespace gridvane
