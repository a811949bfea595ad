#pragma once
// What the runs of a setup tell about each of its versions: how many were
// driven, the best lap, the notes; and which version was fastest. Every
// front that lists versions with their runs reads them through here.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "history/version_store.h"

namespace gridvane {

struct VersionDiary {
  std::int64_t runs = 0;
  std::int64_t bestMs = 0;         // 0 without runs
  std::vector<std::string> notes;  // the notes given, newest first
};

// Each version with runs among `runs` (newest first, as the store lists them).
std::unordered_map<std::int64_t, VersionDiary> DiaryByVersion(const std::vector<TrackRun>& runs);

// The version with the best lap of all `runs`; of two as fast, the one
// that got there first. 0 without runs.
std::int64_t FastestVersion(const std::vector<TrackRun>& runs);

// The best lap of `runs`, 0 without any; and the newest note given among them.
std::int64_t BestLapOf(const std::vector<TrackRun>& runs);
std::string LatestNoteOf(const std::vector<TrackRun>& runs);

// A version's notes on one line, newest first: "tight in 3; loose off 4".
std::string NotesLine(const std::vector<std::string>& notes);

}  // namespace gridvane
