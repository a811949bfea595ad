// Programs saving one setup file at the same moment, each a gridvane-script
// keeping its versions in one real store: every version kept is a setup
// some program wrote, and every setup each program saved is kept.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <string>
#include <vector>

#include "history/data_folder.h"
#include "history/version_store.h"
#include "setupfile/save_path.h"
#include "setupfile/setup_codec.h"
#include "support/data_folder_variable.h"
#include "support/default_texts.h"
#include "support/file_bytes.h"
#include "support/run_program.h"
#include "support/temp_folder.h"

namespace gridvane::testing {
namespace {

// Starts `command` through the shell without waiting for it.
pid_t StartCommand(const std::string& command) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return child;
}

int ExitStatusOf(pid_t child) {
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ConcurrentSaves, EveryVersionKeptIsAWritersSetupAndEveryWritersSetupIsKept) {
  TempFolder folder;
  const DataFolderVariable data(folder.Path("data"));
  const std::string path = folder.Path("RACE.STG");
  const std::string nameField = SaveNameField(path).value();
  constexpr int kWriters = 10;
  constexpr int kSaves = 4;

  std::set<std::string> written;
  std::vector<std::string> commands;
  for (int w = 0; w < kWriters; ++w) {
    std::string script;
    for (int s = 0; s < kSaves; ++s) {
      const std::string memo = "writer " + std::to_string(w) + " save " + std::to_string(s);
      script += "memo \"" + memo + "\"\nsave " + path + "\n";
      written.insert(EncodeSetup(DefaultTexts(), memo, nameField).value());
    }
    const std::string name = "writer-" + std::to_string(w);
    WriteWhole(folder.Path(name + ".script"), script);
    commands.push_back(CommandLine(GRIDVANE_SCRIPT_EXECUTABLE, {}) + " <" + folder.Path(name + ".script") + " >" +
                       folder.Path(name + ".out") + " 2>" + folder.Path(name + ".err"));
  }
  // The store is there before they start, as after any earlier use: what
  // is tested is the saves, not several programs making one store at once.
  {
    VersionStore made(VersionStorePath());
    ASSERT_TRUE(made.Record(folder.Path("OTHER.STG"), *written.begin(), VersionSource::Saved));
  }
  std::vector<pid_t> writers;
  for (const std::string& command : commands) writers.push_back(StartCommand(command));
  for (int w = 0; w < kWriters; ++w) {
    EXPECT_EQ(ExitStatusOf(writers[static_cast<std::size_t>(w)]), 0) << "writer " << w;
    EXPECT_EQ(ReadBytes(folder.Path("writer-" + std::to_string(w) + ".err")), "") << "writer " << w;
  }

  VersionStore store(VersionStorePath());
  const auto versions = store.List(path);
  ASSERT_TRUE(versions) << versions.error().message;
  std::set<std::string> kept;
  for (const VersionInfo& info : *versions) {
    const auto version = store.Get(info.id);
    ASSERT_TRUE(version) << version.error().message;
    // A setup read back from the disk a moment later may be another
    // writer's; kept as "saved" it would stand for a save that wrote it.
    EXPECT_TRUE(written.count(version->bytes) > 0) << "version " << info.id << " is no writer's setup";
    kept.insert(version->bytes);
  }
  for (const std::string& setup : written) {
    EXPECT_TRUE(kept.count(setup) > 0) << "not kept: " << DecodeSetup(setup).value().comment;
  }
}

}  // namespace
}  // namespace gridvane::testing
