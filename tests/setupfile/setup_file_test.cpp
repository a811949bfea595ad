/*
 * Checks saving and opening a setup on the real disk, inside a temporary folder. The tests put
 * files in place and read them back with plain byte helpers, so SaveFile and OpenFile are judged
 * against hand-made bytes and not only against each other. SaveFile hands back an empty optional
 * on success and a FileError otherwise, while OpenFile hands back the content or a FileError. The
 * failure cases also look at what is left on disk afterwards.
 */
#include "setupfile/setup_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "setup_fixture.h"
#include "setupfile/file_layout.h"
#include "setupfile/system_file_system.h"
#include "support/default_texts.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace gridvane {
namespace {

namespace fs = std::filesystem;

class SetupFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(folder_ / "SETUPS"); }

  std::string Path(const std::string& name) const { return (folder_ / name).string(); }

  static void Write(const std::string& path, const std::string& bytes) { testing::WriteWhole(path, bytes); }
  static std::string Read(const std::string& path) { return testing::ReadBytes(path); }
  std::size_t EntriesIn(const std::string& sub) const {
    // A default-built directory iterator, the {}, is the end marker. Subfolders are not entered,
    // but a leftover temporary file would be counted.
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_ / sub), {}));
  }

  SystemFileSystem files_;
  testing::TempFolder temp_;
  // Must stay below temp_: members are initialized in declaration order, and this reads temp_.
  const fs::path& folder_ = temp_.Root();
};

TEST_F(SetupFileOnDisk, SaveWritesTheLayoutAndOpenReadsItBack) {
  const std::string path = Path("SETUPS/ATLANTA.STG");
  EXPECT_EQ(SaveFile(files_, path, testing::DistinctFieldTexts(), "A\r\nB"), std::nullopt);
  EXPECT_EQ(Read(path), testing::DistinctFileBytes());

  auto content = OpenFile(files_, path);
  ASSERT_TRUE(content.has_value()) << content.error().description;
  EXPECT_EQ(content->comment, "A\r\nB");
  // The stagger is E8 03 00 00 on disk and the camber F2 FE FF FF, so the second check fails if
  // the four bytes are read as unsigned.
  EXPECT_EQ(content->values[32], 1000);
  EXPECT_EQ(content->values[5], -270);
}

TEST_F(SetupFileOnDisk, SaveOverALongerFileKeepsItsTail) {
  const std::string path = Path("SETUPS/ATLANTA.STG");
  // 144 bytes of fixed layout plus a 26-character comment make 170 bytes, and the save writes only
  // 147 of them.
  const std::string earlier = testing::DistinctFileBytes().substr(0, 144) + "an earlier, longer comment";
  Write(path, earlier);
  ASSERT_EQ(SaveFile(files_, path, testing::DistinctFieldTexts(), "A\r\nB"), std::nullopt);
  const std::string now = Read(path);
  EXPECT_EQ(now, testing::DistinctFileBytes() + earlier.substr(147));
  // The stored comment length is 3, so the 23 old bytes after it stay out of the comment.
  EXPECT_EQ(OpenFile(files_, path)->comment, "A\r\nB");
}

TEST_F(SetupFileOnDisk, SaveOfTheDefaultSetup) {
  const std::string path = Path("SETUPS/DEFAULT.STG");
  ASSERT_EQ(SaveFile(files_, path, testing::DefaultTexts(), "a\r\na\r\n"), std::nullopt);
  const std::string bytes = Read(path);
  ASSERT_EQ(bytes.size(), 148u);
  EXPECT_EQ(bytes.substr(kNameOffset, 8), "DEFAULT.");
  // The literal is split because \x00 followed directly by "a" would be read as one longer hex
  // escape. The explicit size 8 keeps the zero bytes, which would otherwise end the string. Both
  // line feeds are dropped, so four comment bytes remain.
  EXPECT_EQ(bytes.substr(kCommentLengthOffset), std::string("\x04\x00\x00\x00" "a\ra\r", 8));
}

TEST_F(SetupFileOnDisk, FailedSaveLeavesTheFileAsItWas) {
  const std::string path = Path("SETUPS/ATLANTA.STG");
  const std::string earlier = testing::DistinctFileBytes() + "tail";
  Write(path, earlier);
  auto texts = testing::DistinctFieldTexts();
  // This is 2 to the power 32, one more than 32 bits can hold.
  texts[14] = "4294967296";  // the last parameter in file order: everything before it encodes
  auto failure = SaveFile(files_, path, texts, "A");
  EXPECT_EQ(failure, (FileError{FileErrorKind::NotStorable, "Invalid argument"}));
  EXPECT_EQ(Read(path), earlier);

  // One character over the limit, with parameters that all encode, so only the comment can cause
  // the refusal.
  failure = SaveFile(files_, path, testing::DistinctFieldTexts(), std::string(32768, 'x'));
  EXPECT_EQ(failure, (FileError{FileErrorKind::NotStorable, "Comment longer than 32767 characters"}));
  EXPECT_EQ(Read(path), earlier);
  EXPECT_EQ(EntriesIn("SETUPS"), 1u);  // no temporary file left behind
}

TEST_F(SetupFileOnDisk, RefusedPathTouchesNothing) {
  auto failure = SaveFile(files_, Path("SETUPS/ATLANTA.TXT"), testing::DistinctFieldTexts(), "");
  EXPECT_EQ(failure, (FileError{FileErrorKind::ExtensionRefused, ""}));
  EXPECT_FALSE(fs::exists(Path("SETUPS/ATLANTA.TXT")));
  failure = SaveFile(files_, Path("SETUPS/ABCDEFGHIJ.STG"), testing::DistinctFieldTexts(), "");
  EXPECT_EQ(failure, (FileError{FileErrorKind::NameRefused, ""}));
  // Counts after both refusals, so a file left under some other name would show too.
  EXPECT_EQ(EntriesIn("SETUPS"), 0u);
}

TEST_F(SetupFileOnDisk, OpenNeverCreatesOrChangesAFile) {
  const std::string missing = Path("SETUPS/MISSING.STG");
  auto content = OpenFile(files_, missing);
  ASSERT_FALSE(content.has_value());
#ifdef _WIN32
  // Windows words its errors in the user's language.
  EXPECT_EQ(content.error().kind, FileErrorKind::System);
  EXPECT_FALSE(content.error().description.empty());
#else
  EXPECT_EQ(content.error(), (FileError{FileErrorKind::System, "No such file or directory", SystemCause::NoSuchName}));
#endif
  EXPECT_FALSE(fs::exists(missing));

  const std::string shortFile = Path("SETUPS/SHORT.STG");
  // The cut falls after a valid header, so the length is what is wrong.
  Write(shortFile, testing::DistinctFileBytes().substr(0, 100));
  content = OpenFile(files_, shortFile);
  ASSERT_FALSE(content.has_value());
  EXPECT_EQ(content.error(), (FileError{FileErrorKind::NotASetup, "File shorter than 144 bytes"}));
  EXPECT_EQ(Read(shortFile), testing::DistinctFileBytes().substr(0, 100));
}

TEST_F(SetupFileOnDisk, OpenRefusesAFolder) {
  // The path has no .STG extension either, yet the error is about the kind of file and not the
  // extension.
  auto content = OpenFile(files_, Path("SETUPS"));
  ASSERT_FALSE(content.has_value());
  EXPECT_EQ(content.error(), (FileError{FileErrorKind::System, "Not a regular file", SystemCause::NotARegularFile}));
}

}  // namespace
}  // namespace gridvane
