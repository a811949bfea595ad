#pragma once
// Every text the editor core shows the user, each written once and named,
// so that a translation has one place to go: the message boxes and
// questions, the file dialogs' filter and captions, and the lines of a
// field box's tooltip and description. gridvane-cli prints the same texts
// for a failed open or save. A field's name and description are the field
// table's (model/field_table.h); the application's title is kApplicationTitle
// (common/notice.h).

#include <cstdint>
#include <string>
#include <string_view>

#include "common/notice.h"
#include "common/translation.h"
#include "setupfile/file_error.h"

namespace gridvane {

// The file dialogs.

// What the open, save and compare dialogs offer: description and pattern pairs.
//: Pairs of a description and its pattern, each after a "|"; translate the descriptions only.
inline constexpr const char* kSetupFilter =
    TrNoop("FileMessages", "STG Files (*.stg)|*.stg|All Files (*.*)|*.*|St1 Files (*.st1)|*.st1");
// What an export's filter ends in, after the format's own.
//: A description and its pattern, each after a "|"; translate the description only.
inline constexpr const char* kAllFilesFilter = TrNoop("FileMessages", "|All Files (*.*)|*.*");
// The caption of the dialog that picks the setup to compare with.
inline constexpr const char* kCompareDialogTitle = TrNoop("FileMessages", "Compare With");

// The constants here are English; they are shown through
// Tr("FileMessages", ...). Message boxes and questions. An empty title is filled in with the
// application's title when the notice is shown.

// "Error in opening file!", whatever the failure.
Notice OpenFailureNotice(const FileError& error);
// Its text in English, as the garage's JSON writes it.
inline constexpr const char* kOpenFailureText = TrNoop("FileMessages", "Error in opening file!");
// The two path refusals, or "Error in saving file!" followed, after a blank, by the
// failure's description.
Notice SaveFailureNotice(const FileError& error);
// "Unexpected error: " and the description, under the application's title.
Notice UnexpectedErrorNotice(std::string_view description);
// An opened file's path names no track: the user is asked to set it.
Notice UnknownTrackNotice();
// "Track test error" followed at once by the failure's description, under
// the application's title and with no icon.
Notice TrackTestErrorNotice(std::string_view description);
// Another program has rewritten the setup the editor remembers: reload it?
// With `losesChanges` (the boxes hold changes not saved) the question says
// so, and No is its default.
Notice ReloadQuestion(bool losesChanges = false);
// Another program has deleted or moved it away.
Notice FileGoneNotice();
// "&Save as" would write over another program's change: replace it? No is
// the default.
Notice ReplaceQuestion();
// Opening another setup (File > Open, Open Recent, a row of the Garage, a
// file dropped on the window) while the boxes hold changes not saved: lose them? No is the
// default.
Notice UnsavedChangesQuestion();
// Closing the window with changes not saved: "Save changes to RACE.STG
// before closing?" with the setup file's name (`fileName`), or "Save
// changes to the setup before closing?" when the setup has no file yet.
// Answered Save, Discard or Cancel; Save is the default.
Notice CloseQuestion(std::string_view fileName);

// The version history and sharing a setup.

// Logging a run while the boxes hold changes not saved: save them first?
// Yes is the default (the run belongs to what was driven).
Notice SaveBeforeRunQuestion();
// Logging a run before any setup file is opened or saved.
Notice RunNeedsASetupFileNotice();
// A run the version store could not keep, with the store's message.
Notice RunNotLoggedNotice(std::string_view message);

// A kept version set beside the setup: "/sim/race.stg, version 12".
std::string KeptVersionName(std::string_view path, std::int64_t id);
// "The setup cannot be imported: " and why (the import's own words).
Notice ImportFailureNotice(std::string_view reason);
// "The setup cannot be exported: " and why.
Notice ExportFailureNotice(std::string_view reason);

// A field box's tooltip, line by line, each without its line end.

// "Range: -300 to 300", then " (-3.00 to 3.00)" when the real values are
// given.
std::string RangeLine(std::string_view min, std::string_view max, std::string_view realMin = {},
                      std::string_view realMax = {});
// "Step: 5", then " (0.05)" when the real step is given.
std::string StepLine(std::string_view step, std::string_view realStep = {});
// For the front spoiler and the stagger, judged against the track box.
// Whether two setups' comments are alike: the Differences window's line and
// gridvane-cli diff's and compare's.
inline constexpr const char* kCommentsDiffer = TrNoop("FileMessages", "Comments differ");
inline constexpr const char* kCommentsSame = TrNoop("FileMessages", "Comments are the same");
inline constexpr const char* kTrackCheckedLine = TrNoop("FileMessages", "Checked against the track's value, not the range");
// "Real value: -2.70".
std::string RealValueLine(std::string_view real);
// "-270 (real -2.70)", or the value alone when it has no real value.
std::string WithRealValue(std::string_view value, std::string_view real);
// The marks' lines, each taking its value as WithRealValue gives it:
// "Opened value: ...", "Changed by: ...", "Compared value: ...",
// "Difference: ...".
std::string OpenedValueLine(std::string_view value);
std::string ChangedByLine(std::string_view difference);
std::string ComparedValueLine(std::string_view value);
std::string DifferenceLine(std::string_view difference);

// A field box's description for a screen reader: "Value 50, white", then
// "; opened value 45" and "; compared value 55" for the marks it has.
std::string ValueDescription(std::string_view text, std::string_view colourName);
std::string OpenedValueDescription(std::string_view value);
std::string ComparedValueDescription(std::string_view value);

}  // namespace gridvane
