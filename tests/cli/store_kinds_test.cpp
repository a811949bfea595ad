// gridvane-cli's history and restore over a version store that is no
// regular file: the program runs as a child with a deadline, so that a
// store that would hold it fails the test instead of hanging it.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "support/child_process.h"
#include "support/data_folder_variable.h"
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

}  // namespace
}  // namespace gridvane::cli
