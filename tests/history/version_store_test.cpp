#include <gtest/gtest.h>
#include <sqlite3.h>

#include <vector>

#include "common/full_path.h"
#include "common/text_case.h"
#include "history/history_key.h"
#include "store_fixture.h"

namespace gridvane {
namespace {

using history_fixture::Numbered;
using history_fixture::Quick;
using history_fixture::SetupBytes;
using history_fixture::StoreFolder;

std::int64_t UserVersion(const std::string& file) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr);
  std::int64_t version = -1;
  if (sqlite3_step(statement) == SQLITE_ROW) version = sqlite3_column_int64(statement, 0);
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return version;
}

TEST(VersionStore, KeepsVersionsNewestFirstWithSourceSummaryAndBytes) {
  StoreFolder folder;
  VersionStore store(folder.File(), Quick());
  const std::string path = folder.File("BRISTOL.STG");
  const std::string first = SetupBytes();
  // Bytes past the setup's 144 + n are no part of it.
  const auto a = store.Record(path, first + "tail", VersionSource::Opened).value();
  const auto b = store.Record(path, SetupBytes({{5, "-250"}, {12, "1800"}}, "loose"), VersionSource::Saved).value();
  const auto c = store.Record(path, SetupBytes({{5, "-250"}}, "loose"), VersionSource::Changed).value();
  EXPECT_TRUE(a.added && b.added && c.added);
  EXPECT_LT(a.id, b.id);
  EXPECT_LT(b.id, c.id);

  const auto versions = store.List(path).value();
  ASSERT_EQ(versions.size(), 3u);
  EXPECT_EQ(versions[0].id, c.id);
  EXPECT_EQ(versions[0].source, VersionSource::Changed);
  EXPECT_EQ(versions[0].summary, "Rear Weight -50");
  EXPECT_EQ(versions[1].source, VersionSource::Saved);
  EXPECT_EQ(versions[1].summary, "RF Camber +0.20, Rear Weight +50, comment changed");
  EXPECT_EQ(versions[2].summary, "first version");
  EXPECT_GT(versions[2].timeMs, 1600000000000);

  const Version kept = store.Get(a.id).value();
  EXPECT_EQ(kept.bytes, first);
  EXPECT_EQ(kept.path, HistoryKey(path));
  EXPECT_EQ(kept.info.source, VersionSource::Opened);
}

TEST(VersionStore, IdenticalContentOneAfterAnotherIsOneVersion) {
  StoreFolder folder;
  VersionStore store(folder.File(), Quick());
  const std::string path = folder.File("A.STG");
  struct Step {
    std::string bytes;
    bool added;
  };
  // A, A, B, A: the second A is the same version; the last is a new one.
  const Step steps[] = {{Numbered(1), true}, {Numbered(1), false}, {Numbered(2), true}, {Numbered(1), true}};
  std::int64_t latest = 0;
  for (const Step& step : steps) {
    const auto recorded = store.Record(path, step.bytes, VersionSource::Saved).value();
    EXPECT_EQ(recorded.added, step.added);
    if (!step.added) {
      EXPECT_EQ(recorded.id, latest);
    }
    latest = recorded.id;
  }
  EXPECT_EQ(store.List(path)->size(), 3u);
  // The same bytes for another path are that path's own version.
  EXPECT_TRUE(store.Record(folder.File("B.STG"), Numbered(1), VersionSource::Garage)->added);
}

TEST(VersionStore, APathIsKeptAsItsFullPath) {
  StoreFolder folder;
  VersionStore store(folder.File(), Quick());
  const std::string full = FullPath("relative.stg");
  ASSERT_NE(full, "relative.stg");
  ASSERT_TRUE(store.Record("relative.stg", Numbered(1), VersionSource::Opened));
  EXPECT_EQ(store.List(full)->size(), 1u);
  EXPECT_EQ(store.Get(store.List(full)->front().id)->path, HistoryKey(full));
}

TEST(VersionStore, OnePathWrittenManyWaysIsOneHistory) {
  StoreFolder folder;
  VersionStore store(folder.File(), Quick());
  const std::string path = folder.Path() + "/A.STG";
  std::vector<std::string> ways = {path, folder.Path() + "/./A.STG", folder.Path() + "//A.STG",
                                   folder.Path() + "/race/../A.STG"};
#ifdef _WIN32
  ways.push_back(AsciiUpper(path));
  ways.push_back(folder / "A.STG");
#endif
  for (std::size_t k = 0; k < ways.size(); ++k) {
    ASSERT_TRUE(store.Record(ways[k], Numbered(static_cast<int>(k)), VersionSource::Saved)->added) << ways[k];
  }
  for (const std::string& way : ways) {
    const auto versions = store.List(way).value();
    ASSERT_EQ(versions.size(), ways.size()) << way;
    // Each version follows the one before it in the same history.
    EXPECT_EQ(versions.front().summary, "Rear Weight +1") << way;
    EXPECT_EQ(versions.back().summary, "first version") << way;
  }
}

// Of each path, every labelled version and the newest unlabelled ones,
// with a count of those let go; here with a limit of 3.
TEST(VersionStore, KeepsEveryLabelledVersionAndTheNewestOthersAndCountsThoseLetGo) {
  StoreFolder folder;
  StoreOptions options = Quick();
  options.unlabelledKept = 3;
  VersionStore store(folder.File(), options);
  const std::string path = folder.File("A.STG");
  const std::string other = folder.File("B.STG");
  ASSERT_TRUE(store.Record(other, Numbered(0), VersionSource::Opened));
  std::vector<std::int64_t> ids;
  const auto record = [&](int n) { ids.push_back(store.Record(path, Numbered(n), VersionSource::Saved)->id); };
  for (int n = 1; n <= 3; ++n) record(n);
  EXPECT_EQ(store.LetGo(path).value(), 0);
  ASSERT_TRUE(store.Label(ids[0], "qualifying"));
  ASSERT_TRUE(store.Label(ids[2], "race"));
  for (int n = 4; n <= 9; ++n) record(n);

  // Kept: the two labelled, and 7, 8 and 9; let go: 2, 4, 5 and 6.
  const auto kept = store.List(path).value();
  std::vector<std::int64_t> listed;
  for (const VersionInfo& v : kept) listed.push_back(v.id);
  EXPECT_EQ(listed, (std::vector<std::int64_t>{ids[8], ids[7], ids[6], ids[2], ids[0]}));
  EXPECT_EQ(store.LetGo(path).value(), 4);
  for (const std::size_t k : {1u, 3u, 4u, 5u}) {
    EXPECT_EQ(store.Get(ids[k]).error().failure, StoreFailure::NoSuchVersion) << k;
  }
  EXPECT_EQ(store.Get(ids[0])->bytes, Numbered(1));
  EXPECT_EQ(store.List(other)->size(), 1u);
  EXPECT_EQ(store.LetGo(other).value(), 0);
  EXPECT_EQ(store.Tally({path})->front(), (PathVersions{5, "race"}));

  // A label taken away leaves that version to be let go as any other.
  ASSERT_TRUE(store.Label(ids[2], ""));
  record(10);
  EXPECT_EQ(store.Get(ids[2]).error().failure, StoreFailure::NoSuchVersion);
  EXPECT_EQ(store.Get(ids[6]).error().failure, StoreFailure::NoSuchVersion);
  EXPECT_EQ(store.LetGo(path).value(), 6);
  EXPECT_EQ(store.List(path)->size(), 4u);

  // The count is the store's, read by any later reader.
  StoreOptions reading = Quick();
  reading.readOnly = true;
  VersionStore reader(folder.File(), reading);
  EXPECT_EQ(reader.LetGo(path).value(), 6);
}

// With the limit every user has: a labelled version outlives thousands of
// later ones, and nothing is let go below it.
TEST(VersionStore, ALabelledVersionOutlivesManyLaterOnes) {
  StoreFolder folder;
  VersionStore store(folder.File(), Quick());
  const std::string path = folder.File("A.STG");
  const auto first = store.Record(path, Numbered(0), VersionSource::Opened)->id;
  ASSERT_TRUE(store.Label(first, "the one that won"));
  for (int n = 1; n <= 1200; ++n) ASSERT_TRUE(store.Record(path, Numbered(n), VersionSource::Saved)) << n;
  EXPECT_EQ(store.Get(first)->info.label, "the one that won");
  EXPECT_EQ(store.List(path)->size(), 1201u);
  EXPECT_EQ(store.LetGo(path).value(), 0);
}

TEST(VersionStore, LabelsAreSetReadAndRemoved) {
  StoreFolder folder;
  VersionStore store(folder.File(), Quick());
  const std::string path = folder.File("A.STG");
  const auto id = store.Record(path, Numbered(1), VersionSource::Saved)->id;
  ASSERT_TRUE(store.Label(id, "P3, loose on exit"));
  EXPECT_EQ(store.List(path)->front().label, "P3, loose on exit");
  EXPECT_EQ(store.Get(id)->info.label, "P3, loose on exit");
  ASSERT_TRUE(store.Label(id, ""));
  EXPECT_EQ(store.Get(id)->info.label, "");
  // An unknown id is an answer, not a failure of the store.
  EXPECT_EQ(store.Label(id + 1, "x").error().failure, StoreFailure::NoSuchVersion);
  EXPECT_FALSE(store.Failure().has_value());
}

TEST(VersionStore, BytesThatHoldNoSetupAreRefusedAndTheStoreStaysOn) {
  StoreFolder folder;
  VersionStore store(folder.File(), Quick());
  std::string cutShort = SetupBytes({}, "abc");
  cutShort.pop_back();
  for (const std::string& bytes : {std::string("short"), cutShort}) {
    EXPECT_EQ(store.Record(folder.File("A.STG"), bytes, VersionSource::Opened).error().failure,
              StoreFailure::NotASetup);
  }
  EXPECT_TRUE(store.Record(folder.File("A.STG"), Numbered(1), VersionSource::Opened));
}

TEST(VersionStore, TwoConnectionsShareOneFile) {
  StoreFolder folder;
  VersionStore first(folder.File(), Quick());
  VersionStore second(folder.File(), Quick());
  const std::string path = folder.File("A.STG");
  for (int n = 1; n <= 6; ++n) {
    VersionStore& store = n % 2 ? first : second;
    ASSERT_TRUE(store.Record(path, Numbered(n), VersionSource::Saved)) << n;
  }
  EXPECT_EQ(first.List(path)->size(), 6u);
  EXPECT_EQ(second.List(path)->front().summary, "Rear Weight +1");
}

TEST(VersionStore, OpensLazilyAndStampsItsSchema) {
  StoreFolder folder;
  const std::string file = folder.Path() + "/new/folder/history.sqlite";
  VersionStore store(file, Quick());
  EXPECT_FALSE(std::filesystem::exists(file));
  ASSERT_TRUE(store.List(folder.File("A.STG")));
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(UserVersion(file), 3);
}

TEST(VersionStore, AnEmptyDatabaseOfSchemaZeroIsMigrated) {
  StoreFolder folder;
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(folder.File().c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE unrelated (x); PRAGMA user_version=0", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  VersionStore store(folder.File(), Quick());
  ASSERT_TRUE(store.Record(folder.File("A.STG"), Numbered(1), VersionSource::Opened));
  EXPECT_EQ(UserVersion(folder.File()), 3);
}

// A store of the first schema, as an earlier Gridvane left it: read as it
// is, and migrated by the first writer with every version kept.
TEST(VersionStore, AStoreOfTheFirstSchemaIsReadAndMigrated) {
  StoreFolder folder;
  const std::string path = folder.File("A.STG");
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(folder.File().c_str(), &db), SQLITE_OK);
  const std::string earlier =
      "CREATE TABLE versions (id INTEGER PRIMARY KEY AUTOINCREMENT, path TEXT NOT NULL, time INTEGER NOT NULL,"
      " source TEXT NOT NULL, content BLOB NOT NULL, summary TEXT NOT NULL, label TEXT NOT NULL DEFAULT '');"
      "CREATE INDEX versions_by_path ON versions (path, id);"
      "INSERT INTO versions (path, time, source, content, summary, label) VALUES ('" +
      HistoryKey(path) + "', 0, 'saved', x'00', 'first version', 'kept');PRAGMA user_version=1;";
  ASSERT_EQ(sqlite3_exec(db, earlier.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);

  StoreOptions reading = Quick();
  reading.readOnly = true;
  VersionStore reader(folder.File(), reading);
  EXPECT_EQ(reader.List(path)->size(), 1u);
  EXPECT_EQ(reader.LetGo(path).value(), 0);
  EXPECT_EQ(UserVersion(folder.File()), 1);

  VersionStore writer(folder.File(), Quick());
  ASSERT_TRUE(writer.Record(path, Numbered(1), VersionSource::Saved));
  EXPECT_EQ(UserVersion(folder.File()), 3);
  EXPECT_EQ(writer.List(path)->size(), 2u);
  EXPECT_EQ(writer.LetGo(path).value(), 0);
  // The reader kept open sees the new schema too.
  EXPECT_EQ(reader.LetGo(path).value(), 0);
  const auto versions = reader.List(path).value();
  ASSERT_EQ(versions.size(), 2u);
  EXPECT_EQ(versions.back().label, "kept");
}

TEST(VersionStore, ReadingOnlyNeverCreatesOrWrites) {
  StoreFolder folder;
  StoreOptions options = Quick();
  options.readOnly = true;
  VersionStore reader(folder.File(), options);
  EXPECT_EQ(reader.List(folder.File("A.STG")).error().failure, StoreFailure::Missing);
  EXPECT_FALSE(std::filesystem::exists(folder.File()));

  {
    VersionStore writer(folder.File(), Quick());
    ASSERT_TRUE(writer.Record(folder.File("A.STG"), Numbered(1), VersionSource::Opened));
  }
  VersionStore later(folder.File(), options);
  EXPECT_EQ(later.List(folder.File("A.STG"))->size(), 1u);
  EXPECT_EQ(later.Record(folder.File("A.STG"), Numbered(2), VersionSource::Opened).error().failure,
            StoreFailure::ReadOnly);
}

TEST(VersionStore, AReaderThatFoundNoSchemaYetLooksAgainAtItsNextCall) {
  StoreFolder folder;
  folder.Write("history.sqlite", "");  // made, not yet given its schema
  StoreOptions options = Quick();
  options.readOnly = true;
  VersionStore reader(folder.File(), options);
  ASSERT_TRUE(reader.List(folder.File("A.STG")));
  EXPECT_TRUE(reader.List(folder.File("A.STG"))->empty());

  VersionStore writer(folder.File(), Quick());
  const auto id = writer.Record(folder.File("A.STG"), Numbered(1), VersionSource::Opened)->id;
  const auto versions = reader.List(folder.File("A.STG"));
  ASSERT_TRUE(versions) << versions.error().message;
  EXPECT_EQ(versions->size(), 1u);
  EXPECT_EQ(reader.Get(id)->bytes, Numbered(1));
  EXPECT_EQ(reader.Tally({folder.File("A.STG")})->front().count, 1);
}

TEST(VersionTimeText, IsUtcIso) {
  EXPECT_EQ(VersionTimeText(0), "1970-01-01T00:00:00Z");
  EXPECT_EQ(VersionTimeText(1714587725999), "2024-05-01T18:22:05Z");
}

}  // namespace
}  // namespace gridvane
