// A save that fails at any step of the file access, by an error or by an
// exception, leaves no temporary file and no open handle behind. Saved by
// rename, the target keeps its bytes until the new file takes its place;
// saved in place, each byte written so far is the old one or the new one,
// and nothing else changes. Each scenario is first saved without a fault to
// count its steps; then every step in turn is made to fail.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <stdexcept>

#include "editor/file_messages.h"
#include "model/field_table.h"
#include "setupfile/setup_codec.h"
#include "setupfile/file_stamp.h"
#include "setupfile/setup_file.h"
#include "support/fake_file_system.h"
#include "support/file_bytes.h"
#include "support/folder_listing.h"
#include "support/scratch_folder.h"

namespace gridvane {
namespace {

using testing::FakeFileSystem;
using testing::Listing;
using testing::ReadWhole;
using testing::ScratchFolder;
using testing::WriteWhole;
using Fault = FakeFileSystem::Fault;

std::array<std::string, kFieldCount> SomeFieldTexts() {
  std::array<std::string, kFieldCount> texts;
  for (int i = 0; i < kFieldCount; ++i) texts[static_cast<std::size_t>(i)] = std::to_string(1000 + i);
  texts[0] = "-1";
  texts[1] = "2147483647";
  texts[2] = "-2147483648";
  texts[28] = "65535";
  return texts;
}

constexpr const char* kComment = "Short runs\r\nsoft rear";

// An earlier setup: the fixed part, a comment of `n` bytes and `trailing`
// bytes after it, each byte a different function of its offset.
std::string EarlierFile(int n, std::size_t trailing) {
  std::string bytes(144 + static_cast<std::size_t>(n) + trailing, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
  bytes[140] = static_cast<char>(n & 0xFF);
  bytes[141] = static_cast<char>((n >> 8) & 0xFF);
  bytes[142] = 0;
  bytes[143] = 0;
  return bytes;
}

enum class Way { Rename, InPlace };

struct Scenario {
  const char* name;
  std::optional<std::string> earlier;  // the target's content before; none: no file
  bool throughLink;                    // the path names a symbolic link to the target
  bool secondName;                     // the target has a second hard link
  bool folderLocked;                   // the file system reports a folder the user may not change
  Way way;                             // the way a save without a fault takes
};

struct Prepared {
  std::string savePath;  // what the user chose
  std::string realPath;  // the file that holds the content
  std::vector<std::string> folders;
};

Prepared Prepare(const ScratchFolder& scratch, const Scenario& scenario) {
  Prepared p;
  const std::string saveFolder = scratch / "SETUPS";
  const std::string realFolder = scratch / "REAL";
  std::filesystem::create_directory(saveFolder);
  std::filesystem::create_directory(realFolder);
  p.savePath = saveFolder + "/ATLANTA.STG";
  p.realPath = scenario.throughLink ? realFolder + "/KEPT.STG" : p.savePath;
  if (scenario.earlier) WriteWhole(p.realPath, *scenario.earlier);
  if (scenario.throughLink) std::filesystem::create_symlink("../REAL/KEPT.STG", p.savePath);
  if (scenario.secondName) std::filesystem::create_hard_link(p.realPath, realFolder + "/OTHER.STG");
  p.folders = {saveFolder, realFolder};
  return p;
}

ino_t InodeOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// Whether each byte of `after` is the earlier file's or the new content's
// at its place, and the file ends where one of them does or in between.
bool OldOrNewAtEachByte(const std::string& earlier, const std::string& content, const std::string& after) {
  if (after.size() < earlier.size() || after.size() > std::max(earlier.size(), content.size())) return false;
  for (std::size_t i = 0; i < after.size(); ++i) {
    const bool old = i < earlier.size() && after[i] == earlier[i];
    const bool fresh = i < content.size() && after[i] == content[i];
    if (!old && !fresh) return false;
  }
  return true;
}

// What the file should hold after a failure at `step`.
enum class Outcome {
  Untouched,   // the earlier bytes, exactly
  Saved,       // the whole new content (the failure came once it was in place, or was worked around)
  OldOrNew,    // an in-place write cut short
};

Outcome OutcomeAfter(const std::string& step, Way way, Fault fault) {
  if (step == "CopyIdentity") return fault == Fault::Error ? Outcome::Saved : Outcome::Untouched;
  if (step == "FlushFolder") return Outcome::Saved;
  if (way == Way::InPlace && (step == "WriteAt" || step == "Flush")) return Outcome::OldOrNew;
  return Outcome::Untouched;
}

TEST(SaveFaultTest, EveryFailedStepLeavesTheTargetWholeOrOldOrNewAndNothingBehind) {
  const Scenario scenarios[] = {
      {"over a longer file with trailing bytes", EarlierFile(300, 200 * 1024), false, false, false, Way::Rename},
      {"over a shorter file", EarlierFile(0, 0), false, false, false, Way::Rename},
      {"over a file of exactly the new length", EarlierFile(20, 0), false, false, false, Way::Rename},
      {"into a new file", std::nullopt, false, false, false, Way::Rename},
      {"through a symbolic link", EarlierFile(5000, 70000), true, false, false, Way::Rename},
      {"a file with a second name, longer", EarlierFile(300, 1000), false, true, false, Way::InPlace},
      {"a file with a second name, shorter", EarlierFile(0, 0), false, true, false, Way::InPlace},
      {"in a folder the user may not change", EarlierFile(40, 10), true, false, true, Way::InPlace},
  };
  const auto texts = SomeFieldTexts();
  const std::string content = EncodeSetup(texts, kComment, "ATLANTA.").value();
  PosixFileSystem posix;
  FakeFileSystem files(posix);
  int faultsInjected = 0;
  std::size_t totalBytesLost = 0;
  std::set<std::string> stepKinds;

  for (const Scenario& scenario : scenarios) {
    SCOPED_TRACE(scenario.name);
    files.AlterTargets([&](TargetInfo& target) {
      if (scenario.folderLocked) target.folderWritable = false;
    });
    std::string saved = content;
    if (scenario.earlier && scenario.earlier->size() > saved.size()) saved += scenario.earlier->substr(saved.size());
    int steps = 0;
    {
      ScratchFolder scratch;
      Prepared p = Prepare(scratch, scenario);
      const ino_t inode = InodeOf(p.realPath);
      files.FailAt(0);
      FileStamp written;
      ASSERT_EQ(SaveFile(files, p.savePath, texts, kComment, &written), std::nullopt);
      steps = files.Steps();
      // What the save says it wrote is what the file reads back as.
      EXPECT_EQ(written, ReadStamp(posix, p.savePath).value());
      EXPECT_EQ(written.bytes, content);
      const auto& names = files.StepNames();
      stepKinds.insert(names.begin(), names.end());
      const bool inPlace = std::find(names.begin(), names.end(), "OpenForWriting") != names.end();
      EXPECT_EQ(inPlace, scenario.way == Way::InPlace);
      EXPECT_EQ(ReadWhole(p.realPath), saved);
      if (scenario.way == Way::InPlace) {
        EXPECT_EQ(InodeOf(p.realPath), inode);
      }
      if (scenario.throughLink) {
        EXPECT_TRUE(std::filesystem::is_symlink(p.savePath));
      }
      EXPECT_EQ(files.OpenHandles(), 0);
    }
    for (const Fault fault : {Fault::Error, Fault::Exception}) {
      for (int k = 1; k <= steps; ++k) {
        SCOPED_TRACE(std::string(fault == Fault::Error ? "error" : "exception") + " at step " + std::to_string(k));
        ScratchFolder scratch;
        Prepared p = Prepare(scratch, scenario);
        std::vector<std::vector<std::string>> listings;
        for (const auto& folder : p.folders) listings.push_back(Listing(folder));
        const ino_t inode = InodeOf(p.realPath);

        files.FailAt(k, fault);
        std::optional<FileError> failure;
        std::string thrown;
        try {
          failure = SaveFile(files, p.savePath, texts, kComment);
        } catch (const std::runtime_error& error) {
          thrown = error.what();
        }
        ASSERT_TRUE(files.Injected());
        ++faultsInjected;
        const std::string step = files.StepNames()[static_cast<std::size_t>(k - 1)];
        const Outcome outcome = OutcomeAfter(step, scenario.way, fault);
        if (fault == Fault::Exception) {
          EXPECT_EQ(thrown, "Injected exception in " + step);
        } else if (step == "CopyIdentity") {
          // A new file that cannot be given the earlier one's identity: the
          // save goes in place instead.
          EXPECT_EQ(failure, std::nullopt);
          EXPECT_EQ(InodeOf(p.realPath), inode);
        } else {
          ASSERT_TRUE(failure.has_value());
          EXPECT_EQ(SaveFailureNotice(*failure), (Notice{"Error in saving file! Injected fault in " + step,
                                                         "Save File Error", NoticeIcon::Exclamation}));
        }

        const auto after = ReadWhole(p.realPath);
        switch (outcome) {
          case Outcome::Untouched:
            EXPECT_EQ(after, scenario.earlier);
            totalBytesLost += testing::BytesChanged(scenario.earlier, after);
            break;
          case Outcome::Saved:
            EXPECT_EQ(after, saved);
            break;
          case Outcome::OldOrNew:
            ASSERT_TRUE(after && scenario.earlier);
            EXPECT_TRUE(OldOrNewAtEachByte(*scenario.earlier, content, *after));
            EXPECT_EQ(InodeOf(p.realPath), inode);
            break;
        }
        // No temporary file anywhere; a new file only once it is saved.
        const std::filesystem::path real(p.realPath);
        for (std::size_t f = 0; f < p.folders.size(); ++f) {
          auto expected = listings[f];
          if (outcome == Outcome::Saved && !scenario.earlier && real.parent_path() == p.folders[f]) {
            expected.push_back(real.filename().string());
            std::sort(expected.begin(), expected.end());
          }
          EXPECT_EQ(Listing(p.folders[f]), expected);
        }
        if (scenario.throughLink) {
          EXPECT_TRUE(std::filesystem::is_symlink(p.savePath));
        }
        EXPECT_EQ(files.OpenHandles(), 0);
      }
    }
  }
  files.AlterTargets(nullptr);
  // Every kind of step that can fail was made to fail somewhere.
  EXPECT_EQ(stepKinds, (std::set<std::string>{"InspectTarget", "OpenForReading", "ReadAt", "CreateTemporary",
                                               "CopyIdentity", "Reserve", "WriteAt", "Flush", "Rename", "FlushFolder",
                                               "OpenForWriting"}));
  EXPECT_EQ(totalBytesLost, 0u);
  std::cout << "[ figures  ] " << faultsInjected << " faults injected into saves, " << totalBytesLost
            << " bytes lost where the file was to stay as it was\n";
}

}  // namespace
}  // namespace gridvane
