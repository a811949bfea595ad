// A save that fails at any step of the file access leaves the target's bytes
// as they were and no temporary file behind. Each scenario is first saved
// without a fault to count its steps; then every step in turn is made to fail.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>

#include "faulty_file_system.h"
#include "model/field_table.h"
#include "scratch.h"
#include "setupfile/setup_codec.h"
#include "setupfile/setup_file.h"

namespace gridvane {
namespace {

using testing::Listing;
using testing::ReadWhole;
using testing::ScratchFolder;
using testing::WriteWhole;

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

struct Scenario {
  const char* name;
  std::optional<std::string> earlier;  // the target's content before; none: no file
  bool throughLink;                    // the path names a symbolic link to the target
};

struct Prepared {
  std::string savePath;   // what the user chose
  std::string realPath;   // the file that holds the content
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
  p.folders = {saveFolder, realFolder};
  return p;
}

TEST(SaveFaultTest, EveryFailedStepLeavesTheTargetAndNoTemporaryFile) {
  const Scenario scenarios[] = {
      {"over a longer file with trailing bytes", EarlierFile(300, 200 * 1024), false},
      {"over a shorter file", EarlierFile(0, 0), false},
      {"over a file of exactly the new length", EarlierFile(20, 0), false},
      {"into a new file", std::nullopt, false},
      {"through a symbolic link", EarlierFile(5000, 70000), true},
  };
  const auto texts = SomeFieldTexts();
  PosixFileSystem posix;
  FaultyFileSystem files(posix);
  int faultsInjected = 0;
  std::size_t totalBytesLost = 0;
  std::set<std::string> stepKinds;

  for (const Scenario& scenario : scenarios) {
    SCOPED_TRACE(scenario.name);
    int steps = 0;
    {
      ScratchFolder scratch;
      Prepared p = Prepare(scratch, scenario);
      files.FailAt(0);
      ASSERT_EQ(SaveFile(files, p.savePath, texts, kComment), std::nullopt);
      steps = files.Steps();
      stepKinds.insert(files.StepNames().begin(), files.StepNames().end());
      auto encoded = EncodeSetup(texts, kComment, "ATLANTA.");
      ASSERT_TRUE(encoded);
      std::string expected = *encoded;
      if (scenario.earlier && scenario.earlier->size() > expected.size()) {
        expected += scenario.earlier->substr(expected.size());
      }
      EXPECT_EQ(ReadWhole(p.realPath), expected);
      if (scenario.throughLink) {
        EXPECT_TRUE(std::filesystem::is_symlink(p.savePath));
      }
    }
    for (int k = 1; k <= steps; ++k) {
      SCOPED_TRACE("failing step " + std::to_string(k));
      ScratchFolder scratch;
      Prepared p = Prepare(scratch, scenario);
      std::vector<std::vector<std::string>> listings;
      for (const auto& folder : p.folders) listings.push_back(Listing(folder));

      files.FailAt(k);
      const auto notice = SaveFile(files, p.savePath, texts, kComment);
      ASSERT_TRUE(files.Injected());
      ++faultsInjected;
      ASSERT_TRUE(notice.has_value());
      EXPECT_EQ(notice->text, "Error in saving file!Injected fault in " + files.StepNames()[static_cast<std::size_t>(k - 1)]);
      EXPECT_EQ(notice->title, "Save File Error");

      const auto after = ReadWhole(p.realPath);
      EXPECT_EQ(after, scenario.earlier);
      totalBytesLost += testing::BytesChanged(scenario.earlier, after);
      for (std::size_t f = 0; f < p.folders.size(); ++f) EXPECT_EQ(Listing(p.folders[f]), listings[f]);
      if (scenario.throughLink) {
        EXPECT_TRUE(std::filesystem::is_symlink(p.savePath));
      }
    }
  }
  // Every kind of step that can fail was made to fail somewhere.
  EXPECT_EQ(stepKinds, (std::set<std::string>{"InspectTarget", "OpenForReading", "ReadAt", "CreateTemporary", "Write",
                                               "Flush", "Rename"}));
  EXPECT_EQ(totalBytesLost, 0u);
  std::cout << "[ figures  ] " << faultsInjected << " faults injected into saves, " << totalBytesLost
            << " bytes lost\n";
}

}  // namespace
}  // namespace gridvane
