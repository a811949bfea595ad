#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>

#include "cli_fixture.h"
#include "history/version_store.h"
#include "support/data_folder_variable.h"
#include "support/file_bytes.h"

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "support/child_process.h"
#endif

namespace gridvane::cli {
namespace {

using testing::DataFolderVariable;
using testing::RunInProcess;
using testing::TempFolder;

std::string Bytes(int rearWeight, std::string_view comment = "") {
  auto texts = testing::DefaultTexts();
  texts[12] = std::to_string(rearWeight);
  return testing::SetupBytes(texts, comment, "BRISTOL.");
}

// Puts `bytes` in place of what the store keeps as version `id`, as a
// damaged file or another program could leave it: the store itself keeps
// only bytes that read as a setup.
void ReplaceKeptBytes(const std::string& storeFile, std::int64_t id, const std::string& bytes) {
  sqlite3* db = nullptr;
  sqlite3_stmt* update = nullptr;
  if (sqlite3_open(storeFile.c_str(), &db) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "UPDATE versions SET content = ?1 WHERE id = ?2", -1, &update, nullptr) == SQLITE_OK) {
    sqlite3_bind_blob(update, 1, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(update, 2, id);
    EXPECT_EQ(sqlite3_step(update), SQLITE_DONE);
    EXPECT_EQ(sqlite3_changes(db), 1);
  } else {
    ADD_FAILURE() << "cannot change the store: " << sqlite3_errmsg(db);
  }
  sqlite3_finalize(update);
  sqlite3_close(db);
}

class History : public ::testing::Test {
 protected:
  TempFolder folder_;
  DataFolderVariable data_{folder_.Path("data")};
  std::string storeFile_ = folder_.Path("data") + "/history.sqlite";
  std::string setup_ = folder_.Path("bristol/BRISTOL.STG");
};

TEST_F(History, ListsTheVersionsNewestFirstAsTextAndJson) {
  std::int64_t first = 0;
  {
    VersionStore store(storeFile_);
    first = store.Record(setup_, Bytes(1750), VersionSource::Opened)->id;
    store.Record(setup_, Bytes(1800, "best \"one\""), VersionSource::Saved).value();
    ASSERT_TRUE(store.Label(first + 1, "P3, loose on exit"));
  }
  const auto text = RunInProcess({"history", setup_});
  EXPECT_EQ(text.status, 0);
  EXPECT_EQ(text.err, "");
  EXPECT_EQ(text.out.rfind("Versions of " + setup_ + ", newest first:\n", 0), 0u) << text.out;
  EXPECT_NE(text.out.find("Z  saved   Rear Weight +50, comment changed  [P3, loose on exit]\n"), std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find("Z  opened  first version\n"), std::string::npos) << text.out;

  const auto json = RunInProcess({"history", "--json", setup_});
  EXPECT_EQ(json.status, 0);
  const std::string id1 = std::to_string(first);
  const std::string id2 = std::to_string(first + 1);
  EXPECT_EQ(json.out.rfind(
                "{\n  \"file\": \"" + setup_ + "\",\n  \"versions\": [\n    {\"id\": " + id2 + ", \"time\": \"", 0),
            0u)
      << json.out;
  EXPECT_NE(json.out.find("\", \"source\": \"saved\", \"summary\": \"Rear Weight +50, comment changed\", \"label\": "
                          "\"P3, loose on exit\", \"runs\": 0, \"best_ms\": null},\n    {\"id\": " +
                          id1),
            std::string::npos)
      << json.out;
  EXPECT_NE(json.out.find("\"source\": \"opened\", \"summary\": \"first version\", \"label\": \"\", \"runs\": 0, "
                          "\"best_ms\": null}\n  ],\n  "
                          "\"let_go\": 0\n}\n"),
            std::string::npos)
      << json.out;
}

// Older versions let go are told after the list, as a last line and as
// "let_go"; the labelled one is still listed.
TEST_F(History, SaysHowManyOlderVersionsWereLetGo) {
  std::int64_t labelled = 0;
  {
    StoreOptions options;
    options.unlabelledKept = 2;
    VersionStore store(storeFile_, options);
    labelled = store.Record(setup_, Bytes(1700), VersionSource::Opened)->id;
    ASSERT_TRUE(store.Label(labelled, "race"));
    for (int n = 1; n <= 5; ++n) ASSERT_TRUE(store.Record(setup_, Bytes(1700 + n), VersionSource::Saved));
  }
  const auto text = RunInProcess({"history", setup_});
  EXPECT_EQ(text.status, 0);
  EXPECT_EQ(std::count(text.out.begin(), text.out.end(), '\n'), 5) << text.out;
  EXPECT_NE(text.out.find("  opened  first version  [race]\nOlder versions were let go: 3\n"), std::string::npos)
      << text.out;

  const auto json = RunInProcess({"history", "--json", setup_});
  EXPECT_EQ(json.status, 0);
  EXPECT_NE(json.out.find("{\"id\": " + std::to_string(labelled) + ", "), std::string::npos) << json.out;
  EXPECT_NE(json.out.find("\"label\": \"race\", \"runs\": 0, \"best_ms\": null}\n  ],\n  \"let_go\": 3\n}\n"), std::string::npos) << json.out;
}

TEST_F(History, TheHelpSaysHowManyVersionsWithoutALabelAreKept) {
  const auto help = RunInProcess({"history", "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("newest " + std::to_string(kUnlabelledVersionsKept) + "."), std::string::npos) << help.out;
}

TEST_F(History, NoStoreMeansNoVersionsAndIsNotMade) {
  const auto run = RunInProcess({"history", setup_, "--json"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "{\n  \"file\": \"" + setup_ + "\",\n  \"versions\": [],\n  \"let_go\": 0\n}\n");
  EXPECT_EQ(RunInProcess({"history", setup_}).out, "No versions kept for " + setup_ + "\n");
  EXPECT_EQ(RunInProcess({"restore", "1", folder_.Path("OUT.STG")}).status, 2);
  EXPECT_FALSE(std::filesystem::exists(storeFile_));
}

TEST_F(History, ADamagedStoreIsOneMessageAndStatus2) {
  folder_.Write("data/history.sqlite", std::string(4096, 'x'));
  const auto run = RunInProcess({"history", setup_});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err.rfind("gridvane-cli: the version store " + storeFile_ + " is damaged or no version store", 0), 0u)
      << run.err;
}

#ifndef _WIN32
// A store that is there but cannot be opened is trouble, not "no versions".
TEST_F(History, AStoreThatCannotBeOpenedIsOneMessageAndStatus2) {
  std::filesystem::create_directories(folder_.Path("data"));
  // A socket where the store should be: no one, root included, opens it as a file.
  sockaddr_un address{};
  if (storeFile_.size() >= sizeof address.sun_path) GTEST_SKIP() << "the temporary folder's path is too long for a socket";
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, storeFile_.c_str(), storeFile_.size() + 1);
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  const int bound = ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  ::close(listener);
  ASSERT_EQ(bound, 0);

  for (const bool json : {false, true}) {
    const auto run = json ? RunInProcess({"history", setup_, "--json"}) : RunInProcess({"history", setup_});
    EXPECT_EQ(run.status, 2) << json;
    EXPECT_EQ(run.out, "") << json;
    EXPECT_EQ(run.err.rfind("gridvane-cli: the version store " + storeFile_ + " cannot be opened (", 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

TEST_F(History, AnUnreadableStoreIsOneMessageAndStatus2) {
  {
    VersionStore store(storeFile_);
    ASSERT_TRUE(store.Record(setup_, Bytes(1750), VersionSource::Opened));
  }
  ASSERT_EQ(::chmod(storeFile_.c_str(), 0), 0);
  const std::string told = "gridvane-cli: the version store " + storeFile_ + " cannot be opened (";
  // The permission bits do not bind root: the command runs in a child that
  // is an ordinary user. Its exit code is the command's status, or that
  // plus 10 when the output is not the one message.
  const auto result = testing::RunInChild(
      [&] {
        const auto run = RunInProcess({"history", setup_});
        const bool oneMessage = run.out.empty() && run.err.rfind(told, 0) == 0;
        return oneMessage ? run.status : 10 + run.status;
      },
      30, true);
  if (result.finished && result.exitCode == testing::kCannotDropPrivileges) {
    GTEST_SKIP() << "cannot become an ordinary user";
  }
  ASSERT_TRUE(result.finished);
  EXPECT_EQ(result.exitCode, 2);
}
#endif

TEST_F(History, RestoreWritesTheVersionsBytesAndRefusesToReplaceWithoutForce) {
  std::int64_t id = 0;
  {
    VersionStore store(storeFile_);
    id = store.Record(setup_, Bytes(1800, "kept"), VersionSource::Saved)->id;
  }
  const std::string out = folder_.Path("restored/OUT.STG");
  std::filesystem::create_directories(folder_.Path("restored"));
  const auto restored = RunInProcess({"restore", std::to_string(id), out});
  EXPECT_EQ(restored.status, 0) << restored.err;
  EXPECT_EQ(testing::ReadBytes(out), Bytes(1800, "kept"));

  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;
  };
  const Case cases[] = {
      {{"restore", std::to_string(id), out},
       2,
       "gridvane-cli: " + out + ": the file exists; give --force to replace it\n"},
      {{"restore", std::to_string(id), out, "--force"}, 0, ""},
      {{"restore", std::to_string(id + 7), folder_.Path("NEW.STG")},
       2,
       "gridvane-cli: no version " + std::to_string(id + 7) + " is kept\n"},
      {{"restore", "abc", folder_.Path("NEW.STG")},
       2,
       "gridvane-cli: 'abc' is no version ID (a number that history shows)\n"},
      {{"restore", std::to_string(id), folder_.Path("new.txt")},
       2,
       "gridvane-cli: " + folder_.Path("new.txt") + ": File must end in .ST*  !\n"},
  };
  for (const Case& c : cases) {
    const auto run = RunInProcess(c.args);
    EXPECT_EQ(run.status, c.status) << c.args[2];
    EXPECT_EQ(run.err, c.err);
  }
}

TEST_F(History, RestoreWritesNothingFromAVersionWhoseBytesAreNoSetup) {
  // A comment length of 65535, past what a setup holds.
  std::string tooLong = Bytes(1805);
  tooLong.replace(140, 4, std::string("\xFF\xFF\x00\x00", 4));
  struct Case {
    const char* what;
    std::string bytes;
    std::string why;
  };
  const Case cases[] = {
      {"nothing at all", "", "File shorter than 144 bytes"},
      {"cut short of the fixed part", Bytes(1800).substr(0, 100), "File shorter than 144 bytes"},
      {"a comment length past 32767", tooLong, "Comment length outside 0 to 32767"},
      {"cut inside the comment", Bytes(1810, "kept").substr(0, 146), "File shorter than its comment length"},
  };
  const std::string earlier = folder_.Write("restored/EARLIER.STG", Bytes(1750));
  const std::string fresh = folder_.Path("restored/NEW.STG");
  int rearWeight = 1700;
  for (const Case& c : cases) {
    std::int64_t id = 0;
    {
      VersionStore store(storeFile_);
      id = store.Record(setup_, Bytes(rearWeight += 5), VersionSource::Saved)->id;
    }
    ReplaceKeptBytes(storeFile_, id, c.bytes);
    const std::string told =
        "gridvane-cli: version " + std::to_string(id) + " holds no setup (" + c.why + "); nothing was written\n";
    const auto toNew = RunInProcess({"restore", std::to_string(id), fresh});
    EXPECT_EQ(toNew.status, 2) << c.what;
    EXPECT_EQ(toNew.out, "") << c.what;
    EXPECT_EQ(toNew.err, told) << c.what;
    EXPECT_FALSE(std::filesystem::exists(fresh)) << c.what;
    const auto over = RunInProcess({"restore", std::to_string(id), earlier, "--force"});
    EXPECT_EQ(over.status, 2) << c.what;
    EXPECT_EQ(over.err, told) << c.what;
    EXPECT_EQ(testing::ReadBytes(earlier), Bytes(1750)) << c.what;
  }
}

TEST_F(History, TheCommandLineRecordsNothing) {
  const std::string path = folder_.Write("A.STG", Bytes(1750));
  for (const std::vector<std::string>& args : {std::vector<std::string>{"dump", path},
                                               {"check", path},
                                               {"export", path, "--format", "json"},
                                               {"history", path}}) {
    EXPECT_NE(RunInProcess(args).status, 2) << args[0];
  }
  EXPECT_FALSE(std::filesystem::exists(storeFile_));
}

}  // namespace
}  // namespace gridvane::cli
