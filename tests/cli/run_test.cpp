// gridvane-cli log-run and runs: the diary written and read through the
// command line, over a real store in a temporary data folder.

#include <gtest/gtest.h>

#include "cli_fixture.h"
#include "history/version_store.h"
#include "support/data_folder_variable.h"

namespace gridvane::cli {
namespace {

using testing::DataFolderVariable;
using testing::RunInProcess;
using testing::TempFolder;

std::string Bytes(int rearWeight) {
  auto texts = testing::DefaultTexts();
  texts[12] = std::to_string(rearWeight);
  return testing::SetupBytes(texts, "", "BRISTOL.");
}

class Runs : public ::testing::Test {
 protected:
  Runs() { folder_.Write("BRISTOL.STG", Bytes(1750)); }

  std::vector<TrackRun> Kept() {
    StoreOptions reading;
    reading.readOnly = true;
    VersionStore store(storeFile_, reading);
    auto runs = store.Runs(setup_);
    return runs ? *runs : std::vector<TrackRun>{};
  }

  TempFolder folder_;
  DataFolderVariable data_{folder_.Path("data")};
  std::string storeFile_ = folder_.Path("data") + "/history.sqlite";
  std::string setup_ = folder_.Path("BRISTOL.STG");
};

TEST_F(Runs, ARunIsLoggedAgainstTheVersionTheFileHoldsAndListedNewestFirst) {
  const auto logged = RunInProcess({"log-run", setup_, "--best", "1:02.345", "--laps", "12", "--note", "tight in 3"});
  ASSERT_EQ(logged.status, 0) << logged.err;
  VersionStore store(storeFile_);
  const auto versions = store.List(setup_).value();
  ASSERT_EQ(versions.size(), 1u);
  const std::string id = std::to_string(versions.front().id);
  EXPECT_EQ(logged.out, "Logged 1:02.345 for version " + id + " of " + setup_ + "\n");

  folder_.Write("BRISTOL.STG", Bytes(1800));
  ASSERT_EQ(RunInProcess({"log-run", setup_, "--best", "61.9"}).status, 0);
  const std::string id2 = std::to_string(store.List(setup_)->front().id);
  ASSERT_NE(id, id2);

  const auto json = RunInProcess({"runs", "--json", setup_});
  EXPECT_EQ(json.status, 0) << json.err;
  const auto runs = Kept();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(json.out, "{\n  \"file\": \"" + setup_ + "\",\n  \"runs\": [\n    {\"version\": " + id2 +
                          ", \"time\": \"" + VersionTimeText(runs[0].timeMs) +
                          "\", \"best\": \"1:01.900\", \"best_ms\": 61900, \"laps\": null, \"note\": \"\"},\n"
                          "    {\"version\": " + id + ", \"time\": \"" + VersionTimeText(runs[1].timeMs) +
                          "\", \"best\": \"1:02.345\", \"best_ms\": 62345, \"laps\": 12, \"note\": \"tight in 3\"}\n"
                          "  ]\n}\n");

  const auto text = RunInProcess({"runs", setup_});
  EXPECT_EQ(text.status, 0);
  EXPECT_EQ(text.out.rfind("Runs of " + setup_ + ", newest first:\n", 0), 0u) << text.out;
  EXPECT_NE(text.out.find("  1:02.345   12 laps  tight in 3\n"), std::string::npos) << text.out;

  // history tells each version's runs, and marks the fastest.
  const auto history = RunInProcess({"history", setup_});
  EXPECT_NE(history.out.find("  best 1:01.900, 1 run  fastest\n"), std::string::npos) << history.out;
  EXPECT_NE(history.out.find("first version  best 1:02.345, 1 run\n"), std::string::npos) << history.out;
  const auto historyJson = RunInProcess({"history", "--json", setup_});
  EXPECT_NE(historyJson.out.find("\"label\": \"\", \"runs\": 1, \"best_ms\": 61900}"), std::string::npos)
      << historyJson.out;
}

TEST_F(Runs, ATimeOrLapCountThatIsNoneIsStatusTwoAndWritesNothing) {
  const struct {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{"--best", "1:75.000"}, "\"1:75.000\" is no lap time: the seconds after the minutes run to 59.999"},
      {{"--best", "0"}, "\"0\" is no lap time: a lap takes longer"},
      {{"--best", "abc"}, "\"abc\" is no lap time: write 15.432 or 1:02.345"},
      {{"--best", "15.432", "--laps", "0"}, "\"0\" is no number of laps: write a whole number from 1 up"},
      {{"--best", "15.432", "--laps", "ten"}, "\"ten\" is no number of laps: write a whole number from 1 up"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"log-run", setup_};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto run = RunInProcess(args);
    EXPECT_EQ(run.status, 2) << c.error;
    EXPECT_EQ(run.err, "gridvane-cli: " + c.error + "\n");
    EXPECT_EQ(run.out, "");
  }
  const auto missing = RunInProcess({"log-run", setup_});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("--best"), std::string::npos) << missing.err;
  // Nothing written: not even a store.
  EXPECT_FALSE(std::filesystem::exists(storeFile_));
}

TEST_F(Runs, AFileThatIsNoSetupGetsTheOpensWordsAndNoRun) {
  folder_.Write("BROKEN.STG", "not a setup");
  const auto run = RunInProcess({"log-run", folder_.Path("BROKEN.STG"), "--best", "15.432"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err.rfind("gridvane-cli: " + folder_.Path("BROKEN.STG") + ": ", 0), 0u) << run.err;
  EXPECT_TRUE(Kept().empty());
  const auto none = RunInProcess({"runs", setup_});
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.out, "No runs logged for " + setup_ + "\n");
}

// export --format sheet|text tells the best lap and the latest note of the
// version the file holds; every other output, and these for a version never
// driven or without a store, are as they were.
TEST_F(Runs, TheSheetAndTheTextOfAVersionDrivenTellItsBestLapAndLatestNote) {
  const auto exported = [this](const std::string& format) {
    const auto run = RunInProcess({"export", setup_, "--format", format});
    EXPECT_EQ(run.status, 0) << format << '\n' << run.err;
    return run.out;
  };
  const std::string text = exported("text");
  const std::string sheet = exported("sheet");
  const std::string json = exported("json");
  const std::string csv = exported("csv");

  ASSERT_EQ(RunInProcess({"log-run", setup_, "--best", "1:01.900", "--note", "tight in 3"}).status, 0);
  ASSERT_EQ(RunInProcess({"log-run", setup_, "--best", "1:02.345", "--note", "better\nin 4 & 1"}).status, 0);
  std::string told = text;
  const std::string nameField = "Name field: BRISTOL.\n";
  ASSERT_NE(told.find(nameField), std::string::npos) << told;
  told.insert(told.find(nameField) + nameField.size(), "Best lap: 1:01.900\nRun note: better in 4 & 1\n");
  EXPECT_EQ(exported("text"), told);
  const std::string row =
      "<tr><td class=\"label\">Best lap</td><td><b>1:01.900</b></td><td class=\"label\">Run note</td>"
      "<td colspan=\"3\">better in 4 &amp; 1</td></tr>\n";
  std::string sheetTold = sheet;
  const std::string infoEnd = "</b></td></tr>\n</table>\n";
  ASSERT_NE(sheetTold.find(infoEnd), std::string::npos);
  sheetTold.insert(sheetTold.find(infoEnd) + infoEnd.size() - std::string("</table>\n").size(), row);
  EXPECT_EQ(exported("sheet"), sheetTold);
  EXPECT_EQ(exported("json"), json);
  EXPECT_EQ(exported("csv"), csv);

  // The file changed: a version never driven.
  folder_.Write("BRISTOL.STG", Bytes(1800));
  EXPECT_EQ(exported("text").find("Best lap"), std::string::npos);
  EXPECT_EQ(exported("sheet").find("Best lap"), std::string::npos);

  // A store that cannot be read is said; the setup is shared without it.
  folder_.Write("BRISTOL.STG", Bytes(1750));
  std::filesystem::remove(storeFile_);
  folder_.Write("data/history.sqlite", std::string(4096, 'x'));
  const auto damaged = RunInProcess({"export", setup_, "--format", "text"});
  EXPECT_EQ(damaged.status, 0);
  EXPECT_EQ(damaged.out, text);
  EXPECT_NE(damaged.err.find("is damaged or no version store"), std::string::npos) << damaged.err;
}

}  // namespace
}  // namespace gridvane::cli
