#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <optional>

#include "garage/garage.h"
#include "garage_fixture.h"
#include "support/child_process.h"
#include "support/nested_folders.h"
#include "support/scratch_folder.h"

namespace gridvane {
namespace {

using garage_fixture::ScannedGarage;
using garage_fixture::SetupBytes;
using testing::FakeFileSystem;
using testing::TempFolder;

const GarageRow* RowOf(const ScannedGarage& garage, const std::string& file) {
  for (const GarageRow& row : garage.Rows()) {
    if (row.file == file) return &row;
  }
  return nullptr;
}

std::vector<std::string> FilesOf(const ScannedGarage& garage) {
  std::vector<std::string> files;
  for (const GarageRow& row : garage.Rows()) files.push_back(row.file);
  return files;
}

// A temporary folder for trees too deep for a path, emptied folder by folder.
struct DeepFolder {
  ~DeepFolder() { testing::RemoveEverythingInside(folder.Path()); }
  TempFolder folder;
};

// No setup is too deep to list: a tree 300 folders deep, a setup in every
// tenth, with links back up at the bottom (a loop each, ended by the folder
// they lead to having been searched already).
TEST(Scan, EverySetupOfATree300FoldersDeepIsARow) {
  DeepFolder deep;
  std::vector<std::string> names, expected;
  std::string relative;
  for (int level = 0; level < 300; ++level) {
    names.push_back("d" + std::to_string(level));
    relative += names.back() + "/";
    if (level % 10 == 9) expected.push_back(relative + "s.stg");
  }
  std::sort(expected.begin(), expected.end());
  testing::MakeNestedFolders(deep.folder.Path(), names, [&](std::size_t level, int folder) {
    if (level % 10 == 9) testing::WriteInFolder(folder, "s.stg", SetupBytes("level " + std::to_string(level)));
    if (level == 299) {
      ASSERT_EQ(::symlinkat(deep.folder.Path().c_str(), folder, "top"), 0);
      ASSERT_EQ(::symlinkat("..", folder, "up"), 0);
    }
  });
  PosixFileSystem files;
  ScannedGarage garage(files);
  ASSERT_TRUE(garage.Scan(deep.folder.Path()));
  EXPECT_EQ(FilesOf(garage), expected);
  for (const GarageRow& row : garage.Rows()) {
    const auto level = std::count(row.file.begin(), row.file.end(), '/') - 1;
    EXPECT_EQ(row.comment, "level " + std::to_string(level)) << row.file;
  }
  EXPECT_TRUE(garage.UnreadableFolders().empty());
  const auto again = garage.Rescan();
  ASSERT_TRUE(again);
  EXPECT_EQ(*again, RescanChanges{});
  EXPECT_EQ(FilesOf(garage), expected);
}

// Paths past what the system takes: each setup of a folder that could be
// listed is a row, read or with the reason it cannot be; the first folder
// past the limit is named as one that could not be listed; a rescan keeps
// them all.
TEST(Scan, SetupsPastThePathLimitAreRowsThatSayWhy) {
  DeepFolder deep;
  std::vector<std::string> names;
  for (int level = 0; level < 30; ++level) names.push_back(std::to_string(level) + std::string(200, 'x'));
  // Longer than a folder's name, so that one folder listed holds a setup past the limit.
  const std::string setup = std::string(240, 's') + ".stg";
  testing::MakeNestedFolders(deep.folder.Path(), names,
                             [&](std::size_t, int folder) { testing::WriteInFolder(folder, setup, SetupBytes("s")); });
  const std::string tooLong = std::strerror(ENAMETOOLONG);
  std::vector<std::string> rows;  // each file with its comment or its reason
  std::string relative, path = deep.folder.Path();
  std::string unlisted;
  for (const std::string& name : names) {
    relative += name;
    path += "/" + name;
    if (path.size() >= PATH_MAX) {
      unlisted = relative + ": " + tooLong;
      break;
    }
    rows.push_back(relative + "/" + setup + ": " + ((path + "/" + setup).size() < PATH_MAX ? "s" : tooLong));
    relative += "/";
  }
  ASSERT_NE(unlisted, "");
  ASSERT_NE(rows.back().find(tooLong), std::string::npos) << "the last folder listed holds a setup past the limit";
  std::sort(rows.begin(), rows.end());

  PosixFileSystem files;
  ScannedGarage garage(files);
  ASSERT_TRUE(garage.Scan(deep.folder.Path()));
  for (const bool rescan : {false, true}) {
    SCOPED_TRACE(rescan ? "rescan" : "first scan");
    if (rescan) {
      ASSERT_TRUE(garage.Rescan());
    }
    std::vector<std::string> shown;
    for (const GarageRow& row : garage.Rows()) shown.push_back(row.file + ": " + (row.error ? row.reason.text : row.comment));
    EXPECT_EQ(shown, rows);
    ASSERT_EQ(garage.UnreadableFolders().size(), 1u);
    EXPECT_EQ(garage.UnreadableFolders()[0].relative + ": " + garage.UnreadableFolders()[0].description, unlisted);
  }
}

// A folder with everything a setup folder should not hold but may: each
// setup name is a row, with its verdict or the open's message.
TEST(Scan, EverySetupNameIsARowWithItsVerdictOrTheOpensMessage) {
  TempFolder folder;
  folder.Write("atlanta/race.stg", SetupBytes("Fast\r\nsecond line", "RACE.STG"));
  folder.Write("Bristol qual.ST1", SetupBytes("", "QUAL.ST1"));
  folder.Write("race.stg", SetupBytes("only line"));
  folder.Write("folder.stg/inner.sTg", SetupBytes());
  folder.Write("caf\xE9.stg", SetupBytes());  // a Latin-1 name, not UTF-8
  folder.Write("notes.txt", SetupBytes());
  folder.Write("race.stg.bak", SetupBytes());
  folder.Write("short.stg", SetupBytes().substr(0, 143));
  ASSERT_EQ(::mkfifo((folder / "pipe.stg").c_str(), 0644), 0);
  std::filesystem::create_symlink("/dev/null", folder / "device.stg");
  std::filesystem::create_symlink("nowhere.stg", folder / "broken.stg");
  std::filesystem::create_symlink("self.stg", folder / "self.stg");
  std::filesystem::create_symlink(".", folder / "loop");
  std::filesystem::create_directory(folder / "atlanta/deeper");
  std::filesystem::create_symlink("../..", folder / "atlanta/deeper/up");
  // A gigabyte with a setup at its start, nearly all of it a hole.
  const std::string big = folder.Write("big.stg", SetupBytes());
  std::filesystem::resize_file(big, std::uint64_t{1} << 30);

  PosixFileSystem posix;
  FakeFileSystem files{posix};
  ScannedGarage garage(files);
  ASSERT_TRUE(garage.Scan(folder.Path()));

  const std::optional<std::string> opened = "Error in opening file!";
  const std::optional<std::string> fine;
  const struct {
    const char* file;
    const char* track;
    const char* nameField;
    const char* comment;
    int failing;  // red plus dark grey
    std::optional<std::string> error;
  } cases[] = {
      {"Bristol qual.ST1", "Bristol", "QUAL.ST1", "", 2, fine},
      {"atlanta/race.stg", "Atlanta", "RACE.STG", "Fast", 0, fine},
      {"big.stg", "", "SETUP.ST", "", 2, fine},
      {"broken.stg", "", "", "", 0, opened},
      {"caf\xE9.stg", "", "SETUP.ST", "", 2, fine},
      {"device.stg", "", "", "", 0, opened},
      {"folder.stg/inner.sTg", "", "SETUP.ST", "", 2, fine},
      {"pipe.stg", "", "", "", 0, opened},
      {"race.stg", "", "SETUP.ST", "only line", 2, fine},
      {"self.stg", "", "", "", 0, opened},
      {"short.stg", "", "", "", 0, opened},
  };
  std::vector<std::string> expectedFiles;
  for (const auto& c : cases) {
    expectedFiles.push_back(c.file);
    const GarageRow* row = RowOf(garage, c.file);
    ASSERT_NE(row, nullptr) << c.file;
    EXPECT_EQ(kCatalogue.TrackName(row->track), c.track) << c.file;
    EXPECT_EQ(row->nameField, c.nameField) << c.file;
    EXPECT_EQ(row->comment, c.comment) << c.file;
    EXPECT_EQ(row->red + row->darkGrey, c.failing) << c.file;
    EXPECT_EQ(row->error, c.error) << c.file;
  }
  // In path order, each once: the links back up were not followed again.
  EXPECT_EQ(FilesOf(garage), expectedFiles);
  EXPECT_EQ(RowOf(garage, "big.stg")->size, std::uint64_t{1} << 30);
  EXPECT_LT(files.BytesRequested(), std::size_t{1} << 20) << "the gigabyte was read, not its setup";
  EXPECT_EQ(files.WriteOpens(), 0);
}

TEST(Scan, TheRowHoldsTheStoredValuesAndTheVerdictsColours) {
  auto texts = testing::DefaultTexts();
  texts[14] = "13";  // cross weight 13: red wherever
  texts[0] = "41";
  FakeFileSystem files;
  files.Put("/garage/atlanta/odd.stg", SetupBytes("", "ODD.STG", texts));
  ScannedGarage garage(files);
  ASSERT_TRUE(garage.Scan("/garage"));
  ASSERT_EQ(garage.Rows().size(), 1u);
  const GarageRow& row = garage.Rows()[0];
  EXPECT_EQ(row.values[0], 41);
  EXPECT_EQ(row.values[14], 13);
  EXPECT_EQ(row.red, 1);
  EXPECT_EQ(row.darkGrey, 0);
}

// The 1-based number of the `occurrence`th call of `step` among the steps
// `names`; 0 when there is none.
int StepNumber(const std::vector<std::string>& names, const std::string& step, int occurrence) {
  for (std::size_t k = 0; k < names.size(); ++k) {
    if (names[k] == step && --occurrence == 0) return static_cast<int>(k) + 1;
  }
  return 0;
}

// A garage in memory: a setup in a track's folder, a loose one and a file
// that is no setup.
void PutGarage(FakeFileSystem& files) {
  files.Put("/garage/atlanta/race.stg", SetupBytes("race"));
  files.Put("/garage/loose.stg", SetupBytes("loose"));
  files.Put("/garage/notes.txt", "not a setup");
}

// A step of the scan that fails costs what that step reaches and nothing
// more; the whole scan only when the garage folder itself cannot be listed.
TEST(Scan, AFailedStepCostsOnlyWhatItReaches) {
  const struct {
    const char* step;
    int occurrence;                      // the step's nth call in the scan
    std::optional<std::string> failure;  // of the scan as a whole
    std::vector<std::string> rows;       // each file with its comment or the open's message
    std::vector<std::string> unreadable;
  } cases[] = {
      {"ListFolder", 1, "Injected fault in ListFolder", {}, {}},
      {"ListFolder", 2, std::nullopt, {"loose.stg: loose"}, {"atlanta: Injected fault in ListFolder"}},
      // A name that is there but cannot be looked at is not left out: a
      // folder is one not listed. (A first scan looks at no regular file
      // but through its open.)
      {"FactsOf", 1, std::nullopt, {"loose.stg: loose"}, {"atlanta: Injected fault in FactsOf"}},
      // Where a folder really is only keeps a folder from being listed twice.
      {"RealPath", 1, std::nullopt, {"atlanta/race.stg: race", "loose.stg: loose"}, {}},
      // A file a first scan could not open or read is looked at and read once more.
      {"OpenForReading", 1, std::nullopt, {"atlanta/race.stg: race", "loose.stg: loose"}, {}},
      {"ReadAt", 2, std::nullopt, {"atlanta/race.stg: race", "loose.stg: loose"}, {}},
  };
  std::vector<std::string> steps;
  {
    FakeFileSystem files;
    PutGarage(files);
    ScannedGarage garage(files);
    ASSERT_TRUE(garage.Scan("/garage"));
    ASSERT_EQ(garage.Rows().size(), 2u);
    steps = files.StepNames();
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.step) + " #" + std::to_string(c.occurrence));
    const int step = StepNumber(steps, c.step, c.occurrence);
    ASSERT_GT(step, 0);
    FakeFileSystem files;
    PutGarage(files);
    files.FailAt(step);
    ScannedGarage garage(files);
    const auto scanned = garage.Scan("/garage");
    EXPECT_TRUE(files.Injected());
    EXPECT_EQ(scanned ? std::nullopt : std::optional(scanned.error()), c.failure);
    std::vector<std::string> rows;
    for (const GarageRow& row : garage.Rows()) rows.push_back(row.file + ": " + row.error.value_or(row.comment));
    EXPECT_EQ(rows, c.rows);
    std::vector<std::string> unreadable;
    for (const FolderProblem& problem : garage.UnreadableFolders()) {
      unreadable.push_back(problem.relative + ": " + problem.description);
    }
    EXPECT_EQ(unreadable, c.unreadable);
    EXPECT_EQ(files.OpenHandles(), 0);
  }

  // A rescan looks at each file, to compare it with its row: a file that
  // cannot be looked at is read again, and its read tells what it is.
  FakeFileSystem files;
  PutGarage(files);
  ScannedGarage garage(files);
  ASSERT_TRUE(garage.Scan("/garage"));
  const std::size_t scanned = files.StepNames().size();
  ASSERT_TRUE(garage.Rescan());
  const std::vector<std::string> rescanSteps(files.StepNames().begin() + static_cast<std::ptrdiff_t>(scanned),
                                             files.StepNames().end());
  // The folder atlanta, loose.stg, then atlanta/race.stg.
  ASSERT_EQ(std::count(rescanSteps.begin(), rescanSteps.end(), "FactsOf"), 3);
  files.FailAt(StepNumber(rescanSteps, "FactsOf", 2));
  ASSERT_TRUE(garage.Rescan());
  EXPECT_TRUE(files.Injected());
  EXPECT_EQ(FilesOf(garage), (std::vector<std::string>{"atlanta/race.stg", "loose.stg"}));
  EXPECT_EQ(RowOf(garage, "loose.stg")->comment, "loose");
}

// A first scan reads every file, so it looks at none but through its open:
// each row has the size and time of the bytes it was read from, the row of
// a file that holds no setup those of a look at it, and a rescan of files
// left as they were reads none of them again.
TEST(Scan, AFirstScanTakesEachFilesSizeAndTimeFromItsOpen) {
  TempFolder folder;
  folder.Write("a.stg", SetupBytes("a"));
  folder.Write("sub/b.stg", SetupBytes("b, a longer comment"));
  folder.Write("short.stg", "too short");
  folder.Write("empty.stg", "");
  PosixFileSystem posix;
  FakeFileSystem files{posix};
  ScannedGarage garage(files);
  ASSERT_TRUE(garage.Scan(folder.Path()));
  EXPECT_EQ(std::count(files.StepNames().begin(), files.StepNames().end(), "FactsOf"), 1)
      << "the folder sub alone: a file that holds no setup has the size and time of its read";
  ASSERT_EQ(FilesOf(garage), (std::vector<std::string>{"a.stg", "empty.stg", "short.stg", "sub/b.stg"}));
  for (const GarageRow& row : garage.Rows()) {
    SCOPED_TRACE(row.file);
    const auto facts = posix.FactsOf(folder / row.file);
    ASSERT_TRUE(facts);
    EXPECT_EQ(row.size, facts->size);
    EXPECT_EQ(row.modified, facts->modified);
  }
  EXPECT_EQ(RowOf(garage, "short.stg")->reason.kind, UnreadableKind::TooShort);
  EXPECT_EQ(RowOf(garage, "empty.stg")->reason.kind, UnreadableKind::Empty);

  const auto opened = files.ReadOpens();
  const auto changes = garage.Rescan();
  ASSERT_TRUE(changes);
  EXPECT_EQ(*changes, RescanChanges{});
  EXPECT_EQ(files.ReadOpens(), opened);
}

TEST(Scan, AFolderThatCannotBeListedFails) {
  PosixFileSystem files;
  ScannedGarage garage(files);
  EXPECT_FALSE(garage.Scan("/nonexistent/gridvane-garage"));
  EXPECT_TRUE(garage.Rows().empty());

  TempFolder folder;
  const std::string file = folder.Write("plain.stg", SetupBytes());
  EXPECT_FALSE(garage.Scan(file)) << "a file is no folder";
}

// Permission bits bind only for an unprivileged user, so the scan runs as one.
TEST(Scan, UnreadableFilesAndFoldersAreShownNotHidden) {
  testing::ScratchFolder folder;  // the unprivileged user's own
  const std::string locked = folder.Write("locked.stg", SetupBytes());
  folder.Write("open.stg", SetupBytes());
  folder.Write("closed/inside.stg", SetupBytes());
  ::chmod(locked.c_str(), 0);
  ::chmod((folder / "closed").c_str(), 0);
  const auto result = testing::RunInChild(
      [&] {
        PosixFileSystem files;
        ScannedGarage garage(files);
        if (!garage.Scan(folder.Path())) return 1;
        if (garage.Rows().size() != 2) return 2;
        if (garage.Rows()[0].file != "locked.stg" || garage.Rows()[0].error != "Error in opening file!") return 3;
        if (garage.Rows()[1].file != "open.stg" || garage.Rows()[1].error) return 4;
        if (garage.UnreadableFolders().size() != 1 || garage.UnreadableFolders()[0].relative != "closed") return 5;
        return 0;
      },
      30, ::geteuid() == 0);
  ASSERT_TRUE(result.finished);
  if (result.exitCode == testing::kCannotDropPrivileges) GTEST_SKIP() << "cannot run as an unprivileged user";
  EXPECT_EQ(result.exitCode, 0);
}

TEST(Scan, AFileVanishingOrChangingMidScanKeepsItsRowUntilTheRescan) {
  TempFolder folder;
  const std::string a = folder.Write("a.stg", SetupBytes("a"));
  const std::string b = folder.Write("b.stg", SetupBytes("b"));
  PosixFileSystem posix;
  FakeFileSystem files{posix};
  // While a.stg is read, b.stg goes and a.stg is rewritten.
  files.OnOpenForReading([&](const std::string& path) {
    if (path.ends_with("/a.stg") && files.ReadOpens().empty()) {
      std::filesystem::remove(b);
      testing::WriteWhole(a, SetupBytes("a, longer now"));
    }
  });
  ScannedGarage garage(files);
  ASSERT_TRUE(garage.Scan(folder.Path()));
  ASSERT_EQ(FilesOf(garage), (std::vector<std::string>{"a.stg", "b.stg"}));
  EXPECT_EQ(garage.Rows()[1].error, "Error in opening file!");

  EXPECT_EQ(garage.Rows()[0].comment, "a, longer now");

  ASSERT_TRUE(garage.Rescan());
  ASSERT_EQ(FilesOf(garage), (std::vector<std::string>{"a.stg"}));
  EXPECT_EQ(garage.Rows()[0].comment, "a, longer now");
  EXPECT_EQ(files.ReadOpens().at(a), 1) << "its row has the size and time its open saw, and it has not changed since";
}

// A rescan reads a file that changed; when it changes once more between
// the rescan's listing and its read, the row has the size and time of the
// bytes it shows, so that the next rescan does not read it again.
TEST(Scan, ARowReadByARescanHasTheSizeAndTimeOfItsRead) {
  TempFolder folder;
  const std::string a = folder.Write("a.stg", SetupBytes("a"));
  PosixFileSystem posix;
  FakeFileSystem files{posix};
  ScannedGarage garage(files);
  ASSERT_TRUE(garage.Scan(folder.Path()));
  testing::WriteWhole(a, SetupBytes("a, changed"));
  files.OnOpenForReading([&](const std::string& path) {
    if (path.ends_with("/a.stg")) testing::WriteWhole(a, SetupBytes("a, changed while the rescan listed it"));
  });
  ASSERT_TRUE(garage.Rescan());
  files.OnOpenForReading(nullptr);
  ASSERT_EQ(garage.Rows().size(), 1u);
  EXPECT_EQ(garage.Rows()[0].comment, "a, changed while the rescan listed it");
  const auto facts = posix.FactsOf(a);
  ASSERT_TRUE(facts);
  EXPECT_EQ(garage.Rows()[0].size, facts->size);
  EXPECT_EQ(garage.Rows()[0].modified, facts->modified);

  const auto opened = files.ReadOpens();
  const auto changes = garage.Rescan();
  ASSERT_TRUE(changes);
  EXPECT_EQ(*changes, RescanChanges{});
  EXPECT_EQ(files.ReadOpens(), opened);
}

// A file a first scan finds gone when it opens it (another program saving
// it by writing it anew) is looked at, then opened once more: a file back by
// then is read; one still gone keeps nothing newer than that look, so that
// the rescan after it is back reads it.
TEST(Scan, AFileGoneAtAFirstScansOpenIsLookedAtAndOpenedOnceMore) {
  const struct {
    const char* what;
    bool backForTheSecondOpen;
    const char* afterTheScan;
  } cases[] = {
      {"back for the second open", true, "a.stg: a"},
      {"gone until the rescan", false, "a.stg: missing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const std::string a = folder.Write("a.stg", SetupBytes("a"));
    PosixFileSystem posix;
    FakeFileSystem files{posix};
    int opens = 0;
    files.OnOpenForReading([&](const std::string& path) {
      if (!path.ends_with("/a.stg")) return;
      ++opens;
      if (opens == 1) std::filesystem::remove(a);
      if (opens == 2 && c.backForTheSecondOpen) testing::WriteWhole(a, SetupBytes("a"));
    });
    ScannedGarage garage(files);
    ASSERT_TRUE(garage.Scan(folder.Path()));
    EXPECT_EQ(garage_fixture::Comments(garage), std::vector<std::string>{c.afterTheScan});
    EXPECT_EQ(opens, 2);

    testing::WriteWhole(a, SetupBytes("a"));
    ASSERT_TRUE(garage.Rescan());
    EXPECT_EQ(garage_fixture::Comments(garage), std::vector<std::string>{"a.stg: a"});
    const auto facts = posix.FactsOf(a);
    ASSERT_TRUE(facts);
    EXPECT_EQ(garage.Rows()[0].size, facts->size);
    EXPECT_EQ(garage.Rows()[0].modified, facts->modified);
  }
}

// Every way a setup name can fail to be a setup gives its own reason, beside
// the open's one message.
TEST(Scan, ARowThatCannotBeReadSaysWhy) {
  TempFolder folder;
  const std::string setup = SetupBytes("comment");  // 144 + 7 bytes
  std::string negative = setup;
  negative.replace(140, 4, std::string("\xFF\xFF\xFF\xFF", 4));  // comment length -1
  folder.Write("good.stg", setup);
  folder.Write("empty.stg", "");
  folder.Write("short.stg", setup.substr(0, 100));
  folder.Write("cut.stg", setup.substr(0, setup.size() - 2));
  folder.Write("negative.stg", negative);
  const std::string gone = folder.Write("gone.stg", setup);
  ASSERT_EQ(::mkfifo((folder / "pipe.stg").c_str(), 0644), 0);
  std::filesystem::create_symlink("/dev/null", folder / "device.stg");
  std::filesystem::create_symlink("nowhere.stg", folder / "broken.stg");
  std::filesystem::create_symlink("self.stg", folder / "self.stg");

  PosixFileSystem posix;
  FakeFileSystem files{posix};
  // Listed, then deleted before it is read.
  files.OnOpenForReading([&](const std::string& path) {
    if (path.ends_with("/gone.stg")) std::filesystem::remove(gone);
  });
  ScannedGarage garage(files);
  ASSERT_TRUE(garage.Scan(folder.Path()));

  const struct {
    const char* file;
    UnreadableKind kind;
    const char* text;
  } cases[] = {
      {"broken.stg", UnreadableKind::Missing, "a link to a missing file"},
      {"cut.stg", UnreadableKind::TooShort, "too short: 149 bytes of the 151 its comment length asks for"},
      {"device.stg", UnreadableKind::NotARegularFile, "not a regular file"},
      {"empty.stg", UnreadableKind::Empty, "empty"},
      {"gone.stg", UnreadableKind::Missing, "missing"},
      {"good.stg", UnreadableKind::None, ""},
      {"negative.stg", UnreadableKind::NotASetup, "not a setup: its comment length is outside 0 to 32767"},
      {"pipe.stg", UnreadableKind::NotARegularFile, "not a regular file"},
      {"self.stg", UnreadableKind::LinkLoop, "a link loop"},
      {"short.stg", UnreadableKind::TooShort, "too short: 100 bytes of the 144 every setup has"},
  };
  ASSERT_EQ(garage.Rows().size(), std::size(cases));
  for (const auto& c : cases) {
    const GarageRow* row = RowOf(garage, c.file);
    ASSERT_NE(row, nullptr) << c.file;
    EXPECT_EQ(row->reason, (UnreadableReason{c.kind, c.text})) << c.file;
    const bool read = c.kind == UnreadableKind::None;
    EXPECT_EQ(row->error, read ? std::nullopt : std::optional<std::string>("Error in opening file!")) << c.file;
  }
  EXPECT_EQ(files.WriteOpens(), 0);
  EXPECT_EQ(files.OpenHandles(), 0);
}

// A failure that is none of those keeps the system's words.
TEST(Scan, ARowThatCannotBeReadForAnotherReasonKeepsTheSystemsWords) {
  FakeFileSystem files;
  files.Put("/garage/locked.stg", SetupBytes());
  files.Deny("/garage/locked.stg");
  files.Put("/garage/faulty.stg", SetupBytes());
  // The open of faulty.stg is the first step counted from there on.
  files.OnOpenForReading([&](const std::string& path) {
    if (path.ends_with("/faulty.stg")) files.FailAt(1);
  });
  ScannedGarage garage(files);
  ASSERT_TRUE(garage.Scan("/garage"));
  ASSERT_EQ(garage.Rows().size(), 2u);
  EXPECT_EQ(garage.Rows()[0].reason, (UnreadableReason{UnreadableKind::Other, "Injected fault in OpenForReading"}));
  EXPECT_EQ(garage.Rows()[1].reason, (UnreadableReason{UnreadableKind::NoPermission, "no permission to read"}));
}

// Permission bits bind only for an unprivileged user, so the scan runs as one.
TEST(Scan, AFileThisUserMayNotReadSaysSo) {
  testing::ScratchFolder folder;
  const std::string locked = folder.Write("locked.stg", SetupBytes());
  ::chmod(locked.c_str(), 0);
  const auto result = testing::RunInChild(
      [&] {
        PosixFileSystem files;
        ScannedGarage garage(files);
        if (!garage.Scan(folder.Path()) || garage.Rows().size() != 1) return 1;
        const UnreadableReason expected{UnreadableKind::NoPermission, "no permission to read"};
        return garage.Rows()[0].reason == expected ? 0 : 2;
      },
      30, ::geteuid() == 0);
  ASSERT_TRUE(result.finished);
  if (result.exitCode == testing::kCannotDropPrivileges) GTEST_SKIP() << "cannot run as an unprivileged user";
  EXPECT_EQ(result.exitCode, 0);
}

// The list shows the comment's first line; a search looks in all of it.
TEST(Scan, TheRowHoldsTheWholeCommentAndItsFirstLine) {
  const struct {
    const char* comment;  // as the window holds it
    const char* firstLine;
    const char* whole;
  } cases[] = {
      {"", "", ""},
      {"one line", "one line", "one line"},
      {"first\r\nsecond\r\nthird", "first", "first\nsecond\nthird"},
      {"\r\nafter an empty line", "", "\nafter an empty line"},
  };
  for (const auto& c : cases) {
    FakeFileSystem files;
    files.Put("/garage/a.stg", SetupBytes(c.comment));
    ScannedGarage garage(files);
    ASSERT_TRUE(garage.Scan("/garage"));
    ASSERT_EQ(garage.Rows().size(), 1u);
    EXPECT_EQ(garage.Rows()[0].comment, c.firstLine) << c.comment;
    EXPECT_EQ(garage.Rows()[0].wholeComment, c.whole) << c.comment;
  }
}

}  // namespace
}  // namespace gridvane
