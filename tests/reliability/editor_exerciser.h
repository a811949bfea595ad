#pragma once
// Drives the edit session the way a restless user would: clicks on any box,
// typing and deleting at any place of the edit box, "+" and "-" far past the
// storage limits, track texts and picks, comments, opens of valid and broken
// files and saves, some of them with a fault injected into the file access,
// undo and redo, reverts of one box and of all, comparisons with another
// setup, and coming back to the window after another program rewrote or
// deleted the file. After every action it checks what must always hold:
//  - every field box holds digits with at most a leading "-" (or a lone
//    "-"), its Number reading lies within its storage limits, and its colour
//    is one of the four;
//  - the edit box passes its own filter and the hex view shows its value
//    (all four bytes, or the low two that a 2-byte field shows);
//  - no change of the edit box nests more than three runs deep;
//  - a save that succeeded opens to the same 33 values and comment, with the
//    file's later bytes kept, and a save that failed left the file as it was;
//  - an open that failed changed no field box and not the comments box;
//  - a box is marked changed exactly when its text differs from the opened
//    value, and marked as differing exactly when it differs from the
//    compared setup;
//  - every tenth action: undoing every step gives back the texts of the
//    last completed open (unless the history dropped its oldest steps), and
//    redoing every step then gives back the texts before the undo;
//  - a reload on coming back shows the file as it now is;
//  - the program ends only by "E&xit".
// The choices come from a Chooser, so that a seeded random generator (in the
// tests) and a fuzzer's bytes (in the fuzz target) drive the same actions.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gridvane::testing {

class Chooser {
 public:
  virtual ~Chooser() = default;
  // A number from 0 to n - 1 (n > 0).
  virtual unsigned Below(unsigned n) = 0;
};

struct ExerciseCounts {
  long actions = 0;
  long savesRoundTripped = 0;  // saves that succeeded and opened back the same
  long savesFailed = 0;        // saves refused or failed, the file checked unchanged
  long opensDone = 0;
  long opensFailed = 0;
  long faultsInjectedIntoSaves = 0;
  long bytesLostByFailedSaves = 0;  // any is also reported as broken
  long faultsInjectedIntoOpens = 0;
  long undoneToOpened = 0;  // undo-everything checks that reached the opened texts
  long comparisons = 0;     // comparisons begun
  long reloads = 0;         // reloads on coming back after another program's change
  long revertsOfAll = 0;    // "revert all" with something marked changed
};

// Where the setup files lie: a scratch folder on the disk (symbolic links,
// folders named like setups, missing folders), or files held in memory,
// which need no system calls and so let a fuzzer try many times more inputs.
enum class Storage { Disk, Memory };

class EditorExerciser {
 public:
  // Builds a window, an editor and its session, runs the start-up, and lays
  // out valid and broken setup files to open and places to save.
  explicit EditorExerciser(Storage storage = Storage::Disk);
  ~EditorExerciser();
  EditorExerciser(const EditorExerciser&) = delete;
  EditorExerciser& operator=(const EditorExerciser&) = delete;

  // Does one action and checks every rule above. Returns what broke, with
  // the last actions, or nothing when all holds.
  std::optional<std::string> Step(Chooser& choose);
  // True once the program has ended ("E&xit"): no further step is taken.
  bool Ended() const;
  const ExerciseCounts& Counts() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace gridvane::testing
