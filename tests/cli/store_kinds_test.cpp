// gridvane-cli's history and restore over a version store that is no
// regular file, and over one in a folder it may only read: the program runs
// as a child with a deadline, so that a store that would hold it fails the
// test instead of hanging it, and as an ordinary user where permissions
// matter.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "cli_fixture.h"
#include "history/version_store.h"
#include "support/child_process.h"
#include "support/data_folder_variable.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/temp_folder.h"

namespace gridvane::cli {
namespace {

using testing::DataFolderVariable;
using testing::TempFolder;

constexpr int kDeadlineSeconds = 10;

class StoreKinds : public ::testing::Test {
 protected:
  testing::ProgramInChild Cli(const std::vector<std::string>& args, bool asNobody = false) const {
    return testing::RunProgramInChild(GRIDVANE_CLI_EXECUTABLE, args, kDeadlineSeconds, asNobody);
  }

  TempFolder folder_;
  DataFolderVariable data_{folder_.Path("data")};
  std::string storeFile_ = folder_.Path("data") + "/history.sqlite";
  std::string setup_ = folder_.Path("BRISTOL.STG");
};

TEST_F(StoreKinds, AStoreThatIsNoRegularFileIsOneMessageAndStatus2AtOnce) {
  struct Case {
    const char* what;
    const char* reason;
    std::function<void(const std::string& file)> make;
  };
  const Case cases[] = {
      {"a FIFO", "Not a regular file", [](const std::string& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
      {"a link to /dev/zero", "Not a regular file",
       [](const std::string& f) { ASSERT_EQ(::symlink("/dev/zero", f.c_str()), 0); }},
      {"links round in a loop", "Too many levels of symbolic links",
       [](const std::string& f) {
         ASSERT_EQ(::symlink((f + ".2").c_str(), f.c_str()), 0);
         ASSERT_EQ(::symlink(f.c_str(), (f + ".2").c_str()), 0);
       }},
  };
  std::filesystem::create_directories(folder_.Path("data"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(storeFile_);
    std::filesystem::remove(storeFile_ + ".2");
    c.make(storeFile_);
    const std::string told =
        "gridvane-cli: the version store " + storeFile_ + " cannot be opened (" + c.reason + ")\n";
    for (const auto& args : {std::vector<std::string>{"history", setup_},
                             std::vector<std::string>{"history", "--json", setup_},
                             std::vector<std::string>{"restore", "1", folder_.Path("OUT.STG")}}) {
      SCOPED_TRACE(args.front());
      const auto run = Cli(args);
      ASSERT_TRUE(run.result.finished) << "gridvane-cli waited on the store";
      EXPECT_EQ(run.result.exitCode, 2);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err, told);
    }
    EXPECT_FALSE(std::filesystem::exists(folder_.Path("OUT.STG")));
  }
}

// A store in a folder that this user may only read (and search): the
// write-ahead log's index cannot be made beside it, and history and restore
// read it all the same. The folder's name holds what a URI must escape.
TEST(ReadOnlyStore, HistoryAndRestoreReadAStoreInAFolderThatMayOnlyBeRead) {
  testing::ScratchFolder scratch;
  const std::string data = scratch.Path("data ?#%20");
  const DataFolderVariable variable(data);
  const std::string store = data + "/history.sqlite";
  const std::string setup = scratch.Path("BRISTOL.STG");
  auto texts = testing::DefaultTexts();
  const std::string first = testing::SetupBytes(texts, "", "BRISTOL.");
  texts[12] = "1800";
  std::int64_t id = 0;
  {
    VersionStore writer(store);
    id = writer.Record(setup, first, VersionSource::Opened)->id;
    ASSERT_TRUE(writer.Record(setup, testing::SetupBytes(texts, "", "BRISTOL."), VersionSource::Saved));
  }
  ASSERT_FALSE(std::filesystem::exists(store + "-shm"));
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(data.c_str(), testing::kNobody, testing::kNobody), 0);
    ASSERT_EQ(::chown(store.c_str(), testing::kNobody, testing::kNobody), 0);
  }
  for (const unsigned fileMode : {0444u, 0644u}) {
    SCOPED_TRACE(fileMode);
    ASSERT_EQ(::chmod(store.c_str(), fileMode), 0);
    ASSERT_EQ(::chmod(data.c_str(), 0555), 0);
    const auto text = testing::RunProgramInChild(GRIDVANE_CLI_EXECUTABLE, {"history", setup}, kDeadlineSeconds, true);
    const auto json =
        testing::RunProgramInChild(GRIDVANE_CLI_EXECUTABLE, {"history", "--json", setup}, kDeadlineSeconds, true);
    const std::string out = scratch.Path("OUT" + std::to_string(fileMode) + ".STG");
    const auto restore = testing::RunProgramInChild(GRIDVANE_CLI_EXECUTABLE, {"restore", std::to_string(id), out},
                                                    kDeadlineSeconds, true);
    ::chmod(data.c_str(), 0755);
    if (text.result.finished && text.result.exitCode == testing::kCannotDropPrivileges) {
      GTEST_SKIP() << "cannot become an ordinary user";
    }
    ASSERT_TRUE(text.result.finished && json.result.finished && restore.result.finished);
    EXPECT_EQ(text.result.exitCode, 0) << text.err;
    EXPECT_EQ(text.err, "");
    EXPECT_EQ(text.out.rfind("Versions of " + setup + ", newest first:\n", 0), 0u) << text.out;
    EXPECT_NE(text.out.find("  saved   Rear Weight +50\n"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("  opened  first version\n"), std::string::npos) << text.out;
    EXPECT_EQ(json.result.exitCode, 0) << json.err;
    EXPECT_NE(json.out.find("\"summary\": \"first version\""), std::string::npos) << json.out;
    EXPECT_EQ(restore.result.exitCode, 0) << restore.err;
    EXPECT_EQ(testing::ReadBytes(out), first);
    // Nothing was made beside the store.
    EXPECT_FALSE(std::filesystem::exists(store + "-shm"));
    EXPECT_FALSE(std::filesystem::exists(store + "-wal"));
  }
}

}  // namespace
}  // namespace gridvane::cli
