#include "history/version_diary.h"

namespace gridvane {

std::unordered_map<std::int64_t, VersionDiary> DiaryByVersion(const std::vector<TrackRun>& runs) {
  std::unordered_map<std::int64_t, VersionDiary> diary;
  for (const TrackRun& run : runs) {
    VersionDiary& entry = diary[run.version];
    ++entry.runs;
    if (entry.bestMs == 0 || run.entry.bestMs < entry.bestMs) entry.bestMs = run.entry.bestMs;
    if (!run.entry.note.empty()) entry.notes.push_back(run.entry.note);
  }
  return diary;
}

std::int64_t FastestVersion(const std::vector<TrackRun>& runs) {
  std::int64_t version = 0;
  std::int64_t best = 0;
  // Newest first: an older run as fast takes the mark.
  for (const TrackRun& run : runs) {
    if (best == 0 || run.entry.bestMs <= best) {
      best = run.entry.bestMs;
      version = run.version;
    }
  }
  return version;
}

std::int64_t BestLapOf(const std::vector<TrackRun>& runs) {
  std::int64_t best = 0;
  for (const TrackRun& run : runs) {
    if (best == 0 || run.entry.bestMs < best) best = run.entry.bestMs;
  }
  return best;
}

std::string LatestNoteOf(const std::vector<TrackRun>& runs) {
  for (const TrackRun& run : runs) {
    if (!run.entry.note.empty()) return run.entry.note;
  }
  return {};
}

std::string NotesLine(const std::vector<std::string>& notes) {
  std::string line;
  for (const std::string& note : notes) {
    if (!line.empty()) line += "; ";
    for (const char c : note) line += c == '\n' || c == '\r' || c == '\t' ? ' ' : c;
  }
  return line;
}

}  // namespace gridvane
