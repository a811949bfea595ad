#pragma once
// Every text the window itself puts on the screen, each written once and
// named, so that a translation has one place to go: the menus, the
// captions and accessible names of the controls, the file dialog's own
// captions, the question of File > Print... when there is no printer, and
// what "gridvane --help" and "--version" print. The other message boxes
// and the tooltips come from the editor core (editor/file_messages.h);
// a field's name and its group's caption are the field table's
// (model/field_table.h); the window's title is kApplicationTitle.

#include <QString>
#include <string_view>

#include "common/notice.h"

namespace gridvane {

// The menus, in the order they show.
inline constexpr const char* kFileMenu = "&File";
inline constexpr const char* kOpenItem = "&Open";
inline constexpr const char* kOpenRecentMenu = "Open &Recent";
inline constexpr const char* kCompareItem = "Compare &With...";
inline constexpr const char* kStopComparingItem = "Stop &Comparing";
inline constexpr const char* kDifferencesItem = "&Differences";
inline constexpr const char* kSaveItem = "&Save as";
inline constexpr const char* kExitItem = "E&xit";
inline constexpr const char* kEditMenu = "&Edit";
inline constexpr const char* kUndoItem = "&Undo";
inline constexpr const char* kRedoItem = "&Redo";
inline constexpr const char* kRevertAllItem = "Revert &All";
inline constexpr const char* kNextFieldItem = "&Next Field";
inline constexpr const char* kPreviousFieldItem = "&Previous Field";
// The field box's context menu.
inline constexpr const char* kRevertFieldItem = "Revert to Opened Value";

// The Differences window: its caption, the line that names the compared
// setup, its columns and its line on the comments. The difference's own
// column is headed kOtherMinusThis (validation/setup_comparison.h).
inline constexpr const char* kDifferencesTitle = "Differences";
inline constexpr const char* kDifferencesParameterColumn = "Parameter";
inline constexpr const char* kDifferencesThisColumn = "This value";
inline constexpr const char* kDifferencesOtherColumn = "Other value";
// "Compared with: " and the compared setup's path.
QString ComparedWithText(const QString& path);
// The real difference's column: kOtherMinusThis and " (real)".
QString DifferencesRealColumn();

// The version history, sharing and printing: their menu items, the
// History window's texts and the status bar's line when history is off.
// An export format's own name and its files' filter are the format
// table's (sharing/export_format.h).
inline constexpr const char* kHistoryItem = "&History...";
inline constexpr const char* kImportItem = "&Import...";
inline constexpr const char* kExportMenu = "&Export";
inline constexpr const char* kPrintItem = "&Print...";
inline constexpr const char* kCopyAsTextItem = "Copy as &Text";
inline constexpr const char* kHistoryTitle = "History";
inline constexpr const char* kHistoryTimeColumn = "Time";
inline constexpr const char* kHistorySourceColumn = "Source";
inline constexpr const char* kHistorySummaryColumn = "Summary";
inline constexpr const char* kHistoryLabelColumn = "Label";
inline constexpr const char* kHistoryCompareButton = "&Compare";
inline constexpr const char* kHistoryRestoreButton = "&Restore";
inline constexpr const char* kHistoryTryAgainButton = "&Try again";
inline constexpr const char* kHistoryNoSetup = "No setup is open: its versions show once one is opened or saved.";
// The diary in the History window: each version's runs, and the selected
// version's runs below the list. The best lap of the fastest version is
// marked ("15.201 (fastest)").
inline constexpr const char* kHistoryBestColumn = "Best lap";
inline constexpr const char* kHistoryRunsColumn = "Runs";
inline constexpr const char* kHistoryNotesColumn = "Notes";
inline constexpr const char* kHistoryFastestLap = "%1 (fastest)";
inline constexpr const char* kRunsLoggedColumn = "Logged";
inline constexpr const char* kRunsBestColumn = "Best lap";
inline constexpr const char* kRunsLapsColumn = "Laps";
inline constexpr const char* kRunsNoteColumn = "Note";
inline constexpr const char* kHistoryDeleteRunButton = "&Delete Run";
inline constexpr const char* kHistoryUndoButton = "&Undo";
// File > Log a Run... and its dialog.
inline constexpr const char* kLogRunItem = "&Log a Run...";
inline constexpr const char* kLogRunTitle = "Log a Run";
inline constexpr const char* kLogRunTimeLabel = "&Best lap:";
inline constexpr const char* kLogRunTimeHint = "15.432 or 1:02.345";
inline constexpr const char* kLogRunLapsLabel = "&Laps:";
inline constexpr const char* kLogRunNoteLabel = "&Note:";
// The import dialog's caption and filter, and an export dialog's caption
// before the format's name ("Export Setup Sheet").
inline constexpr const char* kImportDialogTitle = "Import";
inline constexpr const char* kImportFilter = "JSON Files (*.json)|*.json|All Files (*.*)|*.*";
inline constexpr const char* kExportDialogTitle = "Export ";
// "History is off: " and the store's message, as the core writes it
// (editor/history_messages.h).
QString HistoryOffText(const QString& message);
// "The versions cannot be read: " and the store's message.
QString HistoryUnreadableText(const QString& message);
// "The label cannot be kept: " and the store's message.
QString LabelNotKeptText(const QString& message);
// "The run cannot be changed: " and the store's message or the reason a
// time or lap count typed in place is refused.
QString RunNotChangedText(const QString& message);
// File > Print... when its dialog would have nothing to print to: Yes
// exports the setup sheet as File > Export > Setup Sheet... does.
Notice NoPrinterQuestion();

// The Garage window: its menu item, caption, controls and columns; the
// folder dialog's caption; its copy dialog and the side-by-side window.
// (Its message boxes and questions are the garage core's, garage_messages.h.)
inline constexpr const char* kGarageItem = "&Garage...";
inline constexpr const char* kGarageTitle = "Garage";
inline constexpr const char* kGarageFolderTitle = "Garage Folder";
inline constexpr const char* kGarageTrackColumn = "Track";
inline constexpr const char* kGarageFileColumn = "File";
inline constexpr const char* kGarageNameFieldColumn = "Name Field";
inline constexpr const char* kGarageCommentColumn = "Comment";
inline constexpr const char* kGarageModifiedColumn = "Modified";
inline constexpr const char* kGarageVerdictColumn = "Verdict";
inline constexpr const char* kGarageVersionsColumn = "Versions";
inline constexpr const char* kGarageLabelColumn = "Label";
inline constexpr const char* kGarageBestLapColumn = "Best lap";
inline constexpr const char* kGarageNoTrack = "No track";
inline constexpr const char* kGarageAllTracks = "All tracks";
inline constexpr const char* kGarageTrackListName = "Track";
inline constexpr const char* kGarageSearchName = "Search";
inline constexpr const char* kGarageSearchHint = "Search the paths, name fields and comments";
inline constexpr const char* kGarageFolderButton = "Change &Folder...";
inline constexpr const char* kGarageCompareButton = "Compare &Side by Side";
inline constexpr const char* kGarageCopyButton = "&Copy to Tracks...";
inline constexpr const char* kGarageCancelButton = "Cancel";
inline constexpr const char* kGarageReading = "Reading the setups of %1";
inline constexpr const char* kGarageCancelled = "Reading cancelled: %1 setups of %2";
inline constexpr const char* kGarageShown = "%1 of %2 setups in %3";
inline constexpr const char* kCopyDialogTitle = "Copy to Tracks";
inline constexpr const char* kCopyDialogPrompt = "Copy %1 into the folders of these tracks:";
inline constexpr const char* kSideBySideTitle = "Side by Side";
inline constexpr const char* kSideBySideCommentRow = "Comment";
inline constexpr const char* kDifferencesOnlySwitch = "&Differences only";
inline constexpr const char* kCopyAsCsvButton = "Copy as &CSV";
// A cell's tooltip beside the first setup: "+20 (+0.20) against A.STG".
inline constexpr const char* kSideBySideAgainst = "%1 against %2";

// The captions that are no group's name.
inline constexpr std::string_view kCrossCaption = "Cross";
inline constexpr std::string_view kTrackCaption = "Track";
inline constexpr std::string_view kCommentsCaption = "Comments";
inline constexpr const char* kDecimalCaption = "Decimal";
inline constexpr const char* kHexCaption = "Hex";
inline constexpr const char* kStepUpCaption = "+";
inline constexpr const char* kStepDownCaption = "-";

// The accessible names of the controls a screen reader cannot name from a
// caption or a field (a field box's name is its field's).
inline constexpr const char* kTrackBoxName = "Track";
inline constexpr const char* kCommentsBoxName = "Comments";
inline constexpr const char* kInputName = "Decimal value";
inline constexpr const char* kHexViewName = "Hex value";
inline constexpr const char* kStepUpName = "Step up";
inline constexpr const char* kStepDownName = "Step down";

// The file dialog's own captions, for a request that names none: Qt's
// words, in Qt's own translations.
QString OpenDialogTitle();
QString SaveDialogTitle();
QString FolderDialogTitle();

// What "gridvane --help" and "gridvane --version" print, each ending in a
// line end.
const char* ProgramHelpText();
const char* ProgramVersionText();

}  // namespace gridvane
