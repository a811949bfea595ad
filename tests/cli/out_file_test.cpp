// The files gridvane-cli writes where the user names them (export -o,
// import's and restore's OUT), as the program run from a shell writes them:
// a name that is there as anything is left alone without --force, no file
// is ever made where a link points, and no command writes over what it reads.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli_fixture.h"
#include "history/version_store.h"
#include "support/data_folder_variable.h"
#include "support/file_bytes.h"
#include "support/run_program.h"

namespace gridvane::cli {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempFolder;

struct Result {
  int status = -1;
  std::string out;
  std::string err;
};

Result RunCli(const TempFolder& folder, const std::vector<std::string>& args) {
  const std::string errFile = folder.Path("stderr.txt");
  const testing::ProgramRun run =
      testing::RunCommand(testing::CommandLine(GRIDVANE_CLI_EXECUTABLE, args) + " 2>'" + errFile + "'");
  return {run.status, run.out, ReadBytes(errFile)};
}

std::string RaceBytes() { return testing::SetupBytes(testing::DefaultTexts(), "soft springs", "RACE.STG"); }

// A setup, its JSON and a store that keeps it, and for each command that
// writes an OUT its arguments before OUT and the bytes it writes there.
class OutFile : public ::testing::Test {
 protected:
  void SetUp() override {
    setup_ = folder_.Write("race.stg", RaceBytes());
    const auto csv = testing::RunInProcess({"export", setup_, "--format", "csv"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    csv_ = csv.out;
    const auto json = testing::RunInProcess({"dump", "--json", setup_});
    ASSERT_EQ(json.status, 0) << json.err;
    json_ = folder_.Write("race.json", json.out);
    VersionStore store(folder_.Path("data") + "/history.sqlite");
    auto recorded = store.Record(setup_, RaceBytes(), VersionSource::Opened);
    ASSERT_TRUE(recorded.has_value()) << recorded.error().message;
    id_ = std::to_string(recorded->id);
  }

  struct Writer {
    const char* what;
    std::vector<std::string> args;  // OUT follows
    std::string written;
  };
  std::vector<Writer> Writers() const {
    // An import writes the name field the JSON gives; a restore the kept bytes.
    return {{"export", {"export", setup_, "--format", "csv", "-o"}, csv_},
            {"import", {"import", json_}, RaceBytes()},
            {"restore", {"restore", id_}, RaceBytes()}};
  }

  TempFolder folder_;
  testing::DataFolderVariable data_{folder_.Path("data")};
  std::string setup_, csv_, json_, id_;
};

TEST_F(OutFile, ANameThatIsThereAsAnythingIsLeftAloneWithoutForce) {
  const std::string out = folder_.Path("OUT.STG");
  struct Kind {
    const char* what;
    void (*make)(const TempFolder& folder);
  };
  const Kind kinds[] = {
      {"a link to nowhere", [](const TempFolder& f) { fs::create_symlink("nowhere.stg", f.Path("OUT.STG")); }},
      {"a link to a link to nowhere",
       [](const TempFolder& f) {
         fs::create_symlink("nowhere.stg", f.Path("middle.stg"));
         fs::create_symlink("middle.stg", f.Path("OUT.STG"));
       }},
      {"a link to itself", [](const TempFolder& f) { fs::create_symlink("OUT.STG", f.Path("OUT.STG")); }},
      {"a link into a missing folder",
       [](const TempFolder& f) { fs::create_symlink("gone/nowhere.stg", f.Path("OUT.STG")); }},
      {"a folder", [](const TempFolder& f) { fs::create_directory(f.Path("OUT.STG")); }},
  };
  for (const Writer& writer : Writers()) {
    for (const Kind& kind : kinds) {
      SCOPED_TRACE(std::string(writer.what) + " over " + kind.what);
      fs::remove_all(out);
      fs::remove(folder_.Path("middle.stg"));
      kind.make(folder_);
      const fs::file_status before = fs::symlink_status(out);
      std::vector<std::string> args = writer.args;
      args.push_back(out);
      const Result run = RunCli(folder_, args);
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err, "gridvane-cli: " + out + ": the file exists; give --force to replace it\n");
      EXPECT_EQ(fs::symlink_status(out).type(), before.type());
      EXPECT_FALSE(fs::exists(folder_.Path("nowhere.stg")));
      EXPECT_FALSE(fs::exists(folder_.Path("gone")));
    }
  }
}

TEST_F(OutFile, ForceReplacesALinkToNowhereItselfAndMakesNothingWhereItPoints) {
  const std::string out = folder_.Path("OUT.STG");
  for (const Writer& writer : Writers()) {
    for (const char* target : {"nowhere.stg", "OUT.STG"}) {
      SCOPED_TRACE(std::string(writer.what) + " over a link to " + target);
      fs::remove(out);
      fs::create_symlink(target, out);
      std::vector<std::string> args = writer.args;
      args.push_back(out);
      args.push_back("--force");
      const Result run = RunCli(folder_, args);
      EXPECT_EQ(run.status, 0) << run.err;
      EXPECT_EQ(run.err, "");
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(out)));
      EXPECT_EQ(ReadBytes(out), writer.written);
      EXPECT_FALSE(fs::exists(folder_.Path("nowhere.stg")));
    }
  }
}

TEST_F(OutFile, ForceWritesThroughALinkToAFileTheLinkStaysALink) {
  const std::string out = folder_.Path("OUT.STG");
  const std::string named = folder_.Write("named.stg", "earlier");
  for (const Writer& writer : Writers()) {
    SCOPED_TRACE(writer.what);
    fs::remove(out);
    testing::WriteWhole(named, "earlier");
    fs::create_symlink("named.stg", out);
    std::vector<std::string> args = writer.args;
    args.push_back(out);
    EXPECT_EQ(RunCli(folder_, args).status, 2);
    EXPECT_EQ(ReadBytes(named), "earlier");
    args.push_back("--force");
    const Result run = RunCli(folder_, args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::is_symlink(out));
    EXPECT_EQ(ReadBytes(named), writer.written);
  }
}

TEST_F(OutFile, ImportNeverWritesOverItsJsonEvenWithForce) {
  // A JSON file with a setup's name, so that the save's rule for OUT's name
  // lets it through to the guard.
  const std::string json = folder_.Write("shared.stg", ReadBytes(json_));
  fs::create_symlink("shared.stg", folder_.Path("soft.stg"));
  fs::create_hard_link(json, folder_.Path("hard.stg"));
  fs::create_directory(folder_.Path("sub"));
  const std::string outs[] = {json, folder_.Path("./shared.stg"), folder_.Path("sub/../shared.stg"),
                              folder_.Path("soft.stg"), folder_.Path("hard.stg")};
  for (const std::string& out : outs) {
    for (const bool force : {false, true}) {
      SCOPED_TRACE(out + (force ? " --force" : ""));
      std::vector<std::string> args = {"import", json, out};
      if (force) args.push_back("--force");
      const Result run = RunCli(folder_, args);
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.err, "gridvane-cli: " + out + ": is the JSON being imported; write to another file\n");
      EXPECT_EQ(ReadBytes(json), ReadBytes(json_));
    }
  }
}

TEST_F(OutFile, RestoreNeverWritesOverTheVersionStore) {
  const std::string store = folder_.Path("data") + "/history.sqlite";
  const std::string before = ReadBytes(store);
  ASSERT_FALSE(before.empty());
  fs::create_symlink(store, folder_.Path("STORE.STG"));
  const Result run = RunCli(folder_, {"restore", id_, folder_.Path("STORE.STG"), "--force"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "gridvane-cli: " + folder_.Path("STORE.STG") + ": is the version store; write to another file\n");
  EXPECT_EQ(ReadBytes(store), before);
}

}  // namespace
}  // namespace gridvane::cli
