#include "garage/copy_to_tracks.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "garage_fixture.h"
#include "setupfile/setup_file.h"
#include "support/folder_listing.h"

namespace gridvane {
namespace {

using garage_fixture::SetupBytes;
using testing::FakeFileSystem;
using testing::ReadWhole;
using testing::TempFolder;

constexpr int kAtlanta = 1;
constexpr int kBristol = 2;
constexpr int kMartinsville = 7;

// The original with an odd header byte and bytes past the comment, which
// only a byte copy keeps, and a name field from another name.
std::string Original() {
  std::string bytes = SetupBytes("Qualifying\r\nfresh tires", "OLD.STG");
  bytes[3] = '\x7E';
  return bytes + "trailing bytes";
}

std::string WithNameField(std::string bytes, std::string_view nameField) {
  bytes.replace(128, 8, std::string(nameField).append(8 - nameField.size(), '\0'));
  return bytes;
}

TEST(CopyToTracks, CopiesTheBytesUnderTheNameASaveWouldStore) {
  TempFolder folder;
  const std::string original = folder.Write("atlanta/qual.stg", Original());
  std::filesystem::create_directory(folder / "BRISTOL");  // the key in capitals: this folder is used
  PosixFileSystem posix;
  FakeFileSystem files{posix};
  const auto copies =
      CopyToTracks(files, kCatalogue, folder.Path(), original, {kBristol, kMartinsville}, /*replace=*/false);
  ASSERT_EQ(copies.size(), 2u);
  const struct {
    std::string path;
    std::string nameField;  // the file name upper-cased, as a save to the copy's path stores it
  } expected[] = {
      {folder / "BRISTOL/qual.stg", "QUAL.STG"},
      {folder / "mrtnsvil/qual.stg", "QUAL.STG"},
  };
  for (std::size_t k = 0; k < copies.size(); ++k) {
    EXPECT_EQ(copies[k].outcome, CopyOutcome::Copied) << copies[k].message;
    EXPECT_EQ(copies[k].path, expected[k].path);
    EXPECT_EQ(ReadWhole(expected[k].path), WithNameField(Original(), expected[k].nameField)) << expected[k].path;
    // What a save to that path would have stored there.
    auto reopened = OpenFile(files, expected[k].path);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->nameField, WithNameField(Original(), expected[k].nameField).substr(128, 8));
  }
  EXPECT_EQ(ReadWhole(original), Original()) << "the original is untouched";
  EXPECT_EQ(testing::Listing(folder / "mrtnsvil"), std::vector<std::string>{"qual.stg"}) << "no temporary file left";
}

TEST(CopyToTracks, AnExistingFileIsReplacedOnlyWhenAskedTo) {
  TempFolder folder;
  const std::string original = folder.Write("atlanta/qual.stg", Original());
  const std::string earlier = folder.Write("bristol/qual.stg", SetupBytes("earlier"));
  std::filesystem::create_symlink("nowhere.stg", folder / "bristol/link.stg");
  const std::string linkOriginal = folder.Write("atlanta/link.stg", Original());
  PosixFileSystem files;

  auto refused = CopyToTracks(files, kCatalogue, folder.Path(), original, {kBristol}, false);
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].outcome, CopyOutcome::Exists);
  EXPECT_EQ(ReadWhole(earlier), SetupBytes("earlier"));

  auto broken = CopyToTracks(files, kCatalogue, folder.Path(), linkOriginal, {kBristol}, false);
  EXPECT_EQ(broken[0].outcome, CopyOutcome::Exists) << "a link to nowhere is a name taken";

  auto replaced = CopyToTracks(files, kCatalogue, folder.Path(), original, {kBristol}, true);
  EXPECT_EQ(replaced[0].outcome, CopyOutcome::Copied) << replaced[0].message;
  EXPECT_EQ(ReadWhole(earlier), WithNameField(Original(), "QUAL.STG"));

  // Copied onto itself: the track's folder is where the original lies.
  auto itself = CopyToTracks(files, kCatalogue, folder.Path(), original, {kAtlanta}, false);
  EXPECT_EQ(itself[0].outcome, CopyOutcome::Exists);
  EXPECT_EQ(ReadWhole(original), Original());
}

TEST(CopyToTracks, WhatASaveOrAnOpenRefusesIsNotCopied) {
  TempFolder folder;
  const std::string longName = folder.Write("atlanta/qualifying-run.stg", Original());
  const std::string notASetup = folder.Write("atlanta/short.stg", Original().substr(0, 100));
  PosixFileSystem files;
  const struct {
    const char* what;
    std::string path;
    std::string message;
  } cases[] = {
      {"a file name too long for the name field", longName, "File name Error!"},
      {"no setup", notASetup, "Error in opening file!"},
      {"missing", folder / "atlanta/missing.stg", "Error in opening file!"},
  };
  for (const auto& c : cases) {
    const auto copies = CopyToTracks(files, kCatalogue, folder.Path(), c.path, {kBristol, kMartinsville}, false);
    ASSERT_EQ(copies.size(), 2u) << c.what;
    for (const TrackCopy& copy : copies) {
      EXPECT_EQ(copy.outcome, CopyOutcome::Failed) << c.what;
      EXPECT_EQ(copy.message, c.message) << c.what;
      EXPECT_FALSE(std::filesystem::exists(copy.path)) << c.what;
    }
  }
}

}  // namespace
}  // namespace gridvane
