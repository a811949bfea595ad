#include "history/data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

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

}  // namespace
}  // namespace gridvane
