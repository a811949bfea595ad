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
  FakeFileSystem files;
  files.Put("/garage/atlanta/qualifying-run.stg", Original());
  files.Put("/garage/atlanta/short.stg", Original().substr(0, 100));
  const struct {
    const char* what;
    std::string path;
    std::string message;
  } cases[] = {
      {"a file name too long for the name field", "/garage/atlanta/qualifying-run.stg", "File name Error!"},
      {"no setup", "/garage/atlanta/short.stg", "Error in opening file!"},
      {"missing", "/garage/atlanta/missing.stg", "Error in opening file!"},
  };
  for (const auto& c : cases) {
    const auto copies = CopyToTracks(files, kCatalogue, "/garage", c.path, {kBristol, kMartinsville}, false);
    ASSERT_EQ(copies.size(), 2u) << c.what;
    for (const TrackCopy& copy : copies) {
      EXPECT_EQ(copy.outcome, CopyOutcome::Failed) << c.what;
      EXPECT_EQ(copy.message, c.message) << c.what;
      EXPECT_EQ(files.Bytes(copy.path), std::nullopt) << c.what;
    }
  }
  EXPECT_EQ(files.WriteOpens(), 0);
}

// Each step of a copy (to a track whose folder is still to be made), and
// what a failure there comes to: the open's message up to the original's
// second open, the system's words for the track's folder, the save's
// message from the look at the target on. A failed look for a name already
// there is harmless (the save's own look decides), and only a failure at
// the last step finds the copy in place. Never a temporary file left, nor a
// file open.
TEST(CopyToTracks, AFailureAtAnyStepIsThatCopysMessageAndLeavesNoPartOfACopy) {
  const std::string original = "/garage/atlanta/qual.stg";
  const std::string copied = "/garage/bristol/qual.stg";
  const std::string opening = "Error in opening file!";
  const std::string saving = "Error in saving file! Injected fault in ";
  const struct {
    const char* step;
    CopyOutcome outcome;
    std::string message;
    bool inPlace;  // the copy is there afterwards
  } steps[] = {
      {"OpenForReading", CopyOutcome::Failed, opening, false},  // the original, read as a setup
      {"ReadAt", CopyOutcome::Failed, opening, false},
      {"OpenForReading", CopyOutcome::Failed, opening, false},  // the original, kept open to copy from
      {"ListFolder", CopyOutcome::Failed, "Injected fault in ListFolder", false},
      {"MakeFolder", CopyOutcome::Failed, "Injected fault in MakeFolder", false},
      {"FactsOf", CopyOutcome::Copied, "", true},
      {"InspectTarget", CopyOutcome::Failed, saving + "InspectTarget", false},
      {"CreateTemporary", CopyOutcome::Failed, saving + "CreateTemporary", false},
      {"ReadAt", CopyOutcome::Failed, saving + "ReadAt", false},
      {"WriteAt", CopyOutcome::Failed, saving + "WriteAt", false},
      {"Flush", CopyOutcome::Failed, saving + "Flush", false},
      {"Rename", CopyOutcome::Failed, saving + "Rename", false},
      {"FlushFolder", CopyOutcome::Failed, saving + "FlushFolder", true},
  };
  {
    FakeFileSystem files;
    files.Put(original, Original());
    const auto copies = CopyToTracks(files, kCatalogue, "/garage", original, {kBristol}, false);
    ASSERT_EQ(copies.size(), 1u);
    ASSERT_EQ(copies[0].outcome, CopyOutcome::Copied) << copies[0].message;
    std::vector<std::string> names;
    for (const auto& step : steps) names.push_back(step.step);
    ASSERT_EQ(files.StepNames(), names) << "the table holds every step of a copy";
  }
  for (std::size_t k = 0; k < std::size(steps); ++k) {
    const auto& step = steps[k];
    SCOPED_TRACE("step " + std::to_string(k + 1) + ", " + step.step);
    FakeFileSystem files;
    files.Put(original, Original());
    files.FailAt(static_cast<int>(k) + 1);
    const auto copies = CopyToTracks(files, kCatalogue, "/garage", original, {kBristol}, false);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(files.Injected());
    EXPECT_EQ(copies[0].outcome, step.outcome);
    EXPECT_EQ(copies[0].message, step.message);
    EXPECT_EQ(copies[0].path, copied);
    EXPECT_EQ(files.Bytes(copied), step.inPlace ? std::optional(WithNameField(Original(), "QUAL.STG")) : std::nullopt);
    std::vector<std::string> left;  // in the track's folder, when it was made
    if (auto listed = files.Inner().ListFolder("/garage/bristol")) {
      for (const FolderEntry& entry : *listed) left.push_back(entry.name);
    }
    EXPECT_EQ(left, step.inPlace ? std::vector<std::string>{"qual.stg"} : std::vector<std::string>{});
    EXPECT_EQ(files.OpenHandles(), 0);
    EXPECT_EQ(files.Bytes(original), Original());
  }
}

}  // namespace
}  // namespace gridvane
