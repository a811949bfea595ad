// The diary: runs kept against versions in a real store, a store of the
// release before gaining it, and what the runs tell of each version.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <vector>

#include "history/history_key.h"
#include "history/setup_history.h"
#include "history/store_reader.h"
#include "history/version_diary.h"
#include "store_fixture.h"

namespace gridvane {
namespace {

using history_fixture::Numbered;
using history_fixture::Quick;
using history_fixture::StoreFolder;

void Exec(const std::string& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

RunEntry Entry(std::int64_t bestMs, std::int64_t laps = 0, std::string note = "") {
  return {bestMs, laps, std::move(note)};
}

TEST(RunDiary, ARunBelongsToTheVersionTheFileHoldsRecordedFirstWhenNew) {
  StoreFolder folder;
  const std::string path = folder.File("BRISTOL.STG");
  VersionStore store(folder.File(), Quick());
  const auto first = store.Record(path, Numbered(1), VersionSource::Opened)->id;

  const auto onFirst = store.LogRun(path, Numbered(1), VersionSource::Opened, Entry(15432, 10, "tight in 3"));
  ASSERT_TRUE(onFirst) << onFirst.error().message;
  EXPECT_EQ(onFirst->version, first);
  EXPECT_EQ(store.List(path)->size(), 1u);

  // Bytes the store has not seen yet: a version is recorded for them.
  const auto onNew = store.LogRun(path, Numbered(2), VersionSource::Opened, Entry(15201));
  ASSERT_TRUE(onNew);
  const auto versions = store.List(path).value();
  ASSERT_EQ(versions.size(), 2u);
  EXPECT_EQ(onNew->version, versions.front().id);
  EXPECT_NE(onNew->version, first);

  const std::vector<TrackRun> runs = store.Runs(path).value();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0], *onNew);
  EXPECT_EQ(runs[1], *onFirst);
  EXPECT_EQ(runs[1].entry, Entry(15432, 10, "tight in 3"));
  EXPECT_EQ(runs[0].entry.laps, 0);
  EXPECT_GT(runs[0].timeMs, 0);
  EXPECT_TRUE(store.Runs(folder.File("OTHER.STG"))->empty());
}

TEST(RunDiary, RunsAreEditedDeletedAndPutBack) {
  StoreFolder folder;
  const std::string path = folder.File("A.STG");
  VersionStore store(folder.File(), Quick());
  const TrackRun run = store.LogRun(path, Numbered(1), VersionSource::Opened, Entry(15432, 5, "loose")).value();

  const auto edited = store.EditRun(run.id, Entry(15400, 0, "loose off 4"));
  ASSERT_TRUE(edited);
  EXPECT_EQ(edited->entry, Entry(15400, 0, "loose off 4"));
  EXPECT_EQ(edited->timeMs, run.timeMs);
  EXPECT_EQ(store.Runs(path)->front(), *edited);

  const auto deleted = store.DeleteRun(run.id);
  ASSERT_TRUE(deleted);
  EXPECT_EQ(*deleted, *edited);
  EXPECT_TRUE(store.Runs(path)->empty());
  EXPECT_EQ(store.DeleteRun(run.id).error().failure, StoreFailure::NoSuchRun);
  EXPECT_EQ(store.EditRun(run.id, Entry(1)).error().message, "no run " + std::to_string(run.id) + " is kept");

  ASSERT_TRUE(store.PutBackRun(*deleted));
  EXPECT_EQ(store.Runs(path).value(), std::vector<TrackRun>{*deleted});
  TrackRun orphan = *deleted;
  orphan.id += 100;
  orphan.version = 999;
  EXPECT_EQ(store.PutBackRun(orphan).error().failure, StoreFailure::NoSuchVersion);
  // None of those turned the store off.
  EXPECT_FALSE(store.Failure());
}

TEST(RunDiary, AVersionWithRunsIsNeverLetGo) {
  StoreFolder folder;
  const std::string path = folder.File("A.STG");
  StoreOptions options = Quick();
  options.unlabelledKept = 2;
  VersionStore store(folder.File(), options);
  const TrackRun run = store.LogRun(path, Numbered(1), VersionSource::Opened, Entry(15432)).value();
  for (int n = 2; n <= 6; ++n) ASSERT_TRUE(store.Record(path, Numbered(n), VersionSource::Saved));
  const auto versions = store.List(path).value();
  // The newest two without runs, and the one driven.
  ASSERT_EQ(versions.size(), 3u);
  EXPECT_EQ(versions.back().id, run.version);
  EXPECT_EQ(store.LetGo(path).value(), 3);
  EXPECT_EQ(store.Runs(path)->size(), 1u);
}

TEST(RunDiary, TheTallyGivesEachSetupItsBestLapOfAnyVersion) {
  StoreFolder folder;
  const std::string a = folder.File("A.STG");
  const std::string b = folder.File("B.STG");
  const std::string c = folder.File("C.STG");
  {
    VersionStore store(folder.File(), Quick());
    ASSERT_TRUE(store.LogRun(a, Numbered(1), VersionSource::Opened, Entry(15432)));
    ASSERT_TRUE(store.LogRun(a, Numbered(2), VersionSource::Opened, Entry(15201)));
    ASSERT_TRUE(store.LogRun(a, Numbered(3), VersionSource::Opened, Entry(15300)));
    ASSERT_TRUE(store.Record(b, Numbered(1), VersionSource::Opened));
  }
  StoreReader tally(folder.File());
  const auto counted = tally.Count({c, a, b});
  ASSERT_TRUE(counted);
  const std::vector<PathVersions> expected = {{0, "", 0}, {3, "", 15201}, {1, "", 0}};
  EXPECT_EQ(*counted, expected);
}

// A store as the release before this one left it: schema 2, with versions,
// a label and a count of versions let go, made by that release's SQL.
TEST(RunDiary, AStoreOfTheReleaseBeforeKeepsEverythingAndGainsTheDiary) {
  StoreFolder folder;
  const std::string path = folder.File("BRISTOL.STG");
  const std::string key = HistoryKey(path);
  const auto hex = [](const std::string& bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (const char c : bytes) {
      text += kHex[static_cast<unsigned char>(c) >> 4];
      text += kHex[static_cast<unsigned char>(c) & 0xF];
    }
    return text;
  };
  Exec(folder.File(),
       "CREATE TABLE versions (id INTEGER PRIMARY KEY AUTOINCREMENT, path TEXT NOT NULL, time INTEGER NOT NULL,"
       " source TEXT NOT NULL, content BLOB NOT NULL, summary TEXT NOT NULL, label TEXT NOT NULL DEFAULT '');"
       "CREATE INDEX versions_by_path ON versions (path, id);"
       "CREATE TABLE let_go (path TEXT PRIMARY KEY, count INTEGER NOT NULL);"
       "CREATE INDEX unlabelled_by_path ON versions (path, id) WHERE label = '';"
       "INSERT INTO versions (path, time, source, content, summary, label) VALUES ('" +
           key + "', 1000, 'opened', x'" + hex(Numbered(1)) + "', 'first version', 'baseline'), ('" + key +
           "', 2000, 'saved', x'" + hex(Numbered(2)) + "', 'Rear Weight +1', '');"
           "INSERT INTO let_go (path, count) VALUES ('" +
           key + "', 4);PRAGMA journal_mode=WAL;PRAGMA user_version=2;");

  // Read first as it is: no diary yet, and nothing fails.
  StoreOptions reading = Quick();
  reading.readOnly = true;
  VersionStore reader(folder.File(), reading);
  EXPECT_TRUE(reader.Runs(path).value().empty());
  EXPECT_EQ(reader.Tally({path}).value().front(), (PathVersions{2, "baseline", 0}));

  SetupHistory history(folder.File());
  const auto run = history.LogRun(path, Numbered(2), Entry(62345, 12, "good on long runs"));
  ASSERT_TRUE(run) << run.error().message;
  const auto versions = history.List(path).value();
  ASSERT_EQ(versions.size(), 2u);
  EXPECT_EQ(run->version, versions.front().id);
  EXPECT_EQ(versions.back().label, "baseline");
  EXPECT_EQ(versions.back().summary, "first version");
  EXPECT_EQ(history.Get(versions.back().id)->bytes, Numbered(1));
  EXPECT_EQ(history.LetGo(path).value(), 4);
  // The reader kept open finds the diary once it is there.
  EXPECT_EQ(reader.Runs(path).value(), std::vector<TrackRun>{*run});
  EXPECT_EQ(reader.Tally({path}).value().front(), (PathVersions{2, "baseline", 62345}));
}

TEST(RunDiary, AStoreThatCannotBeWrittenSaysWhyAndTheNextRunTriesAgain) {
  StoreFolder folder;
  const std::string path = folder.File("A.STG");
  SetupHistory history(folder.File());
  ASSERT_TRUE(history.LogRun(path, Numbered(1), Entry(15432)));

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(folder.File().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  const auto locked = history.LogRun(path, Numbered(1), Entry(15000));
  ASSERT_FALSE(locked);
  EXPECT_EQ(locked.error().failure, StoreFailure::Locked);
  EXPECT_EQ(locked.error().message, "the version store " + folder.File() + " is locked by another program");
  // Reading goes on beside the writer.
  EXPECT_EQ(history.Runs(path)->size(), 1u);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  ASSERT_TRUE(history.LogRun(path, Numbered(1), Entry(15000)));
  EXPECT_EQ(history.Runs(path)->size(), 2u);
}

TEST(VersionDiary, TellsEachVersionsRunsBestLapAndNotesAndTheFastest) {
  // Newest first, as the store lists them.
  const std::vector<TrackRun> runs = {
      {6, 30, 600, Entry(15300, 0, "")},         {5, 20, 500, Entry(15201, 8, "loose off 4")},
      {4, 20, 400, Entry(15650, 3, "tight in 3")}, {3, 10, 300, Entry(15201, 5, "baseline")},
      {2, 10, 200, Entry(15900, 0, "")},
  };
  const auto diary = DiaryByVersion(runs);
  ASSERT_EQ(diary.size(), 3u);
  EXPECT_EQ(diary.at(20).runs, 2);
  EXPECT_EQ(diary.at(20).bestMs, 15201);
  EXPECT_EQ(diary.at(20).notes, (std::vector<std::string>{"loose off 4", "tight in 3"}));
  EXPECT_EQ(NotesLine(diary.at(20).notes), "loose off 4; tight in 3");
  EXPECT_TRUE(diary.at(30).notes.empty());
  // Versions 10 and 20 are as fast: 10 got there first.
  EXPECT_EQ(FastestVersion(runs), 10);
  EXPECT_EQ(FastestVersion({}), 0);
  EXPECT_EQ(BestLapOf(runs), 15201);
  EXPECT_EQ(LatestNoteOf(runs), "loose off 4");
  EXPECT_EQ(NotesLine({"two\nlines"}), "two lines");
}

}  // namespace
}  // namespace gridvane
