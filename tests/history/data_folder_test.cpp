#include "history/data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "support/fake_file_system.h"

namespace gridvane {
namespace {

#ifndef _WIN32
// Sets (or with nothing, unsets) an environment variable for one test and
// puts the old value back after it.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  ~ScopedVariable() { Set(old_); }

 private:
  void Set(const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name_, value->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataFolder, FollowsTheOwnVariableThenXdgThenHome) {
  struct Case {
    std::optional<std::string> own, xdg, home;
    const char* folder;
  };
  const Case cases[] = {
      {"/tmp/own", "/xdg", "/home/u", "/tmp/own"},
      {"", "/xdg", "/home/u", "/xdg/gridvane"},
      {std::nullopt, "/xdg", "/home/u", "/xdg/gridvane"},
      {std::nullopt, "relative/xdg", "/home/u", "/home/u/.local/share/gridvane"},
      {std::nullopt, "", "/home/u", "/home/u/.local/share/gridvane"},
      {std::nullopt, std::nullopt, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    ScopedVariable own("GRIDVANE_DATA_DIR", c.own);
    ScopedVariable xdg("XDG_DATA_HOME", c.xdg);
    ScopedVariable home("HOME", c.home);
    EXPECT_EQ(DataFolder(), c.folder) << c.own.value_or("-") << ' ' << c.xdg.value_or("-");
    EXPECT_EQ(VersionStorePath(), *c.folder ? std::string(c.folder) + "/history.sqlite" : "");
  }
}
#endif

TEST(DataFolder, IsMadeWithTheFoldersAboveItThatAreMissing) {
  using testing::FakeFileSystem;
  const std::string folder = "/home/u/.local/share/gridvane";
  const struct {
    const char* what;
    std::vector<std::string> files;  // in memory before: their folders are there
    int failAt;                      // the step that fails; 0 for none
    std::optional<std::string> error;
    std::vector<std::string> steps;
  } cases[] = {
      {"three folders missing",
       {"/home/u/notes.txt"},
       0,
       std::nullopt,
       {"FactsOf", "FactsOf", "FactsOf", "FactsOf", "MakeFolder", "MakeFolder", "MakeFolder"}},
      {"all there", {folder + "/history.sqlite"}, 0, std::nullopt, {"FactsOf"}},
      {"a file where a folder should be",
       {"/home/u/.local"},
       0,
       "File exists",
       {"FactsOf", "FactsOf", "FactsOf", "FactsOf", "MakeFolder"}},
      {"the first folder cannot be made",
       {"/home/u/notes.txt"},
       5,
       "Injected fault in MakeFolder",
       {"FactsOf", "FactsOf", "FactsOf", "FactsOf", "MakeFolder"}},
  };
  for (const auto& c : cases) {
    FakeFileSystem files;
    for (const std::string& file : c.files) files.Put(file, "x");
    files.FailAt(c.failAt);
    const auto made = MakeDataFolder(files, folder);
    EXPECT_EQ(made.has_value(), !c.error) << c.what;
    if (!made) {
      EXPECT_EQ(made.error().description, c.error) << c.what;
    }
    EXPECT_EQ(files.StepNames(), c.steps) << c.what;
    const auto facts = files.Inner().FactsOf(folder);
    EXPECT_EQ(facts && facts->kind == EntryKind::Folder, !c.error) << c.what;
  }
}

}  // namespace
}  // namespace gridvane
