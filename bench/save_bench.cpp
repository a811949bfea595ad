// A save as the user makes it, through the edit session onto a real file,
// with history off (the null recorder) and on (the window's recorder over a
// warm store of 100,000 versions, and over one of 1,000,000). Measured in wall time: the caller's time
// is what the user waits for, while the recorder writes on a thread of its
// own; with history on, also the time until the version is in the store.
//
// Each save holds another rear weight, so that every save is a new version;
// the change is made outside the timing. Before each timed save the
// recorder has written what it was handed, as between two saves a user
// makes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "bench_support.h"
#include "editor/edit_session.h"
#include "editor/null_version_recorder.h"
#include "history/queued_recorder.h"
#include "history/version_store.h"
#include "setupfile/system_file_system.h"
#include "support/fake_dialog.h"
#include "support/fake_toolkit.h"
#include "support/temp_folder.h"
#include "warm_store.h"

namespace gridvane::bench {
namespace {

constexpr std::int16_t kRearWeight = 12;

// An edit session saving onto a setup file of its own.
class SavingSession {
 public:
  explicit SavingSession(VersionRecorder& recorder) : session_(toolkit_, dialog_, files_, recorder) {
    toolkit_.recording = false;
    session_.Start();
    session_.ClickField(kRearWeight);
  }

  const std::string& Path() const { return path_; }

  // Types the next rear weight and queues the save dialog's answer.
  void Prepare() {
    weight_ = weight_ >= 1900 ? 1600 : weight_ + 5;
    session_.TypeInput(std::to_string(weight_));
    dialog_.answers.push_back(path_);
  }
  void Save() { session_.Save(); }

  // Whether each of `saves` saves was written.
  bool AllSaved(std::int64_t saves) const { return session_.Core().CompletedSaves() == saves; }

 private:
  testing::TempFolder folder_{"gridvane-save-bench-"};
  std::string path_ = folder_.File("bristol/BENCH.STG");
  testing::FakeToolkit toolkit_;
  testing::FakeDialog dialog_;
  SystemFileSystem files_;
  EditSession session_;
  int weight_ = 1750;
};

void SaveHistoryOff(benchmark::State& state) {
  NullVersionRecorder none;
  SavingSession s(none);
  for (auto _ : state) {
    state.PauseTiming();
    s.Prepare();
    state.ResumeTiming();
    s.Save();
  }
  if (!s.AllSaved(state.iterations())) state.SkipWithError("a save was not written");
}

// With `untilStored`, each save is timed until the recorder has written its
// version into `storeFile`; else until the save returns.
void SaveHistoryOn(benchmark::State& state, const std::string& storeFile, bool untilStored) {
  QueuedRecorder recorder(storeFile);
  SavingSession s(recorder);
  for (auto _ : state) {
    state.PauseTiming();
    recorder.Flush();
    s.Prepare();
    state.ResumeTiming();
    s.Save();
    if (untilStored) recorder.Flush();
  }
  recorder.Flush();
  if (!s.AllSaved(state.iterations())) {
    state.SkipWithError("a save was not written");
  } else if (const auto failure = recorder.Failure()) {
    state.SkipWithError(failure->message.c_str());
  } else {
    // Every save differs from the one before, so each was kept, up to the
    // versions a setup keeps.
    VersionStore store(storeFile);
    const auto versions = store.List(s.Path());
    const auto expected = std::min<std::int64_t>(state.iterations(), kUnlabelledVersionsKept);
    if (!versions || static_cast<std::int64_t>(versions->size()) != expected) {
      state.SkipWithError("the store does not hold a version of each save");
    }
  }
}

void Register() {
  const auto us = benchmark::kMicrosecond;
  WithMinimum(benchmark::RegisterBenchmark("Save/HistoryOff", SaveHistoryOff))->Unit(us)->UseRealTime();
  const auto historyOn = [us](const char* name, const std::string& (*storeFile)(), bool untilStored) {
    WithMinimum(benchmark::RegisterBenchmark(name, [storeFile, untilStored](benchmark::State& state) {
      SaveHistoryOn(state, storeFile(), untilStored);
    }))->Unit(us)->UseRealTime();
  };
  historyOn("Save/HistoryOn", WarmStoreFile, false);
  historyOn("Save/HistoryOnUntilStored", WarmStoreFile, true);
  historyOn("Save/HistoryOnMillion", CopyOfMillionStore, false);
  historyOn("Save/HistoryOnMillionUntilStored", CopyOfMillionStore, true);
}

}  // namespace
}  // namespace gridvane::bench

int main(int argc, char** argv) {
  using namespace gridvane::bench;
  Register();
  return RunBenchmarks(argc, argv,
                       {
                           {"save, history on / off (the caller's wait)", "Save/HistoryOn/real_time",
                            "Save/HistoryOff/real_time", 1.10, Clock::Wall},
                           {"save until stored / save, history off", "Save/HistoryOnUntilStored/real_time",
                            "Save/HistoryOff/real_time", 0, Clock::Wall},
                           {"save, 1,000,000 versions / history off", "Save/HistoryOnMillion/real_time",
                            "Save/HistoryOff/real_time", 1.10, Clock::Wall},
                           {"until stored, 1,000,000 / 100,000 versions",
                            "Save/HistoryOnMillionUntilStored/real_time", "Save/HistoryOnUntilStored/real_time", 0,
                            Clock::Wall},
                       });
}
