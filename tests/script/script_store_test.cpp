// gridvane-script over a version store that is no regular file: it says at
// once that history is off and why, and goes on. The program runs as a
// child with a deadline, so that a store that would hold it fails the test
// instead of hanging it.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "support/child_process.h"
#include "support/data_folder_variable.h"
#include "support/temp_folder.h"

namespace gridvane {
namespace {

TEST(ScriptStore, AStoreThatIsNoRegularFileTurnsHistoryOffAtOnce) {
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
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempFolder folder;
    const testing::DataFolderVariable data(folder.Path("data"));
    std::filesystem::create_directories(folder.Path("data"));
    const std::string store = folder.Path("data/history.sqlite");
    c.make(store);
    const std::string saved = folder.Path("bristol.stg");
    const std::string script =
        folder.Write("script.txt", "memo \"A\"\nsave " + saved + "\nstate history_off versions\nopen " + saved +
                                       "\nstate history_off versions memo\nlabel-version 1 race\n");
    const auto run = testing::RunProgramInChild(GRIDVANE_SCRIPT_EXECUTABLE, {}, 10, false, script);
    ASSERT_TRUE(run.result.finished) << "gridvane-script waited on the store";
    const std::string off = "\"history_off\":\"History is off: the version store " + store + " cannot be opened (" +
                            c.reason + ")\",\"versions\":[]";
    EXPECT_EQ(run.out, "{" + off + "}\n{" + off + ",\"memo\":\"A\"}\n");
    EXPECT_EQ(run.err, "gridvane-script: line 6: label-version: the version store " + store + " cannot be opened (" +
                           c.reason + ")\n");
    EXPECT_EQ(run.result.exitCode, 2);
    // The setup was saved all the same.
    EXPECT_TRUE(std::filesystem::is_regular_file(saved));
  }
}

}  // namespace
}  // namespace gridvane
