// Programs saving at the same moment, each a gridvane-script keeping its
// versions in one real store: every version kept is a setup some program
// wrote, and every setup each program saved is kept, also when the store
// is made by all of them at once.

#include <fcntl.h>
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

// Starts `program` with a pipe for its standard input, its output and
// errors written to the named files; the pipe's end to write to is
// returned beside the child. No other child holds that end: each is closed
// on exec.
struct PipedChild {
  pid_t pid = -1;
  int input = -1;
};
PipedChild StartPiped(const std::string& program, const std::string& out, const std::string& err) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (outFd < 0 || errFd < 0 || ::dup2(ends[0], 0) < 0 || ::dup2(outFd, 1) < 0 || ::dup2(errFd, 2) < 0) {
      ::_exit(127);
    }
    ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(ends[0]);
  if (child < 0) {
    ::close(ends[1]);
    return {};
  }
  return {child, ends[1]};
}

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

std::vector<std::string> Comments(const std::vector<std::string>& setups) {
  std::vector<std::string> comments;
  for (const std::string& setup : setups) {
    const auto content = DecodeSetup(setup);
    comments.push_back(content ? content->comment : "(no setup)");
  }
  return comments;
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

// Each round, programs find an empty data folder and make the store in it
// together, each saving setups of its own: none may turn history off
// because another held the store a moment, and each keeps every setup.
TEST(ConcurrentSaves, ProgramsMakingOneStoreAtOnceEachKeepEverySetup) {
  constexpr int kRounds = 20;
  constexpr int kWriters = 12;
  constexpr int kSaves = 2;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TempFolder folder;
    const DataFolderVariable data(folder.Path("data"));
    std::vector<std::string> scripts;
    std::vector<std::vector<std::string>> written(kWriters);
    for (int w = 0; w < kWriters; ++w) {
      const std::string path = folder.Path("W" + std::to_string(w) + ".STG");
      const std::string nameField = SaveNameField(path).value();
      std::string script;
      for (int s = 0; s < kSaves; ++s) {
        const std::string memo = "writer " + std::to_string(w) + " save " + std::to_string(s);
        script += "memo \"" + memo + "\"\nsave " + path + "\n";
        written[static_cast<std::size_t>(w)].push_back(EncodeSetup(DefaultTexts(), memo, nameField).value());
      }
      scripts.push_back(script + "state history_off\n");
    }
    // All are started, and waiting for their scripts, before any is given
    // one: their first saves then come as close together as they can.
    std::vector<PipedChild> writers;
    for (int w = 0; w < kWriters; ++w) {
      const std::string name = "writer-" + std::to_string(w);
      writers.push_back(StartPiped(GRIDVANE_SCRIPT_EXECUTABLE, folder.Path(name + ".out"), folder.Path(name + ".err")));
      ASSERT_GE(writers.back().pid, 0) << "writer " << w << " cannot be started";
    }
    for (int w = 0; w < kWriters; ++w) {
      const PipedChild& writer = writers[static_cast<std::size_t>(w)];
      EXPECT_TRUE(WriteAll(writer.input, scripts[static_cast<std::size_t>(w)])) << "writer " << w;
      ::close(writer.input);
    }
    for (int w = 0; w < kWriters; ++w) {
      const std::string name = "writer-" + std::to_string(w);
      EXPECT_EQ(ExitStatusOf(writers[static_cast<std::size_t>(w)].pid), 0) << name;
      EXPECT_EQ(ReadBytes(folder.Path(name + ".err")), "") << name;
      EXPECT_EQ(ReadBytes(folder.Path(name + ".out")), "{\"history_off\":null}\n") << name;
    }

    VersionStore store(VersionStorePath());
    for (int w = 0; w < kWriters; ++w) {
      const auto versions = store.List(folder.Path("W" + std::to_string(w) + ".STG"));
      ASSERT_TRUE(versions) << versions.error().message;
      std::vector<std::string> kept;
      for (const VersionInfo& info : *versions) {
        const auto version = store.Get(info.id);
        ASSERT_TRUE(version) << version.error().message;
        kept.insert(kept.begin(), version->bytes);
      }
      // Shown by their comments, the setups' own words.
      EXPECT_EQ(Comments(kept), Comments(written[static_cast<std::size_t>(w)])) << "writer " << w;
      EXPECT_TRUE(kept == written[static_cast<std::size_t>(w)]) << "writer " << w << ": other bytes kept";
    }
    // One round's failures say what is wrong; more would only repeat it.
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace gridvane::testing
