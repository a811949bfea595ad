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
#include <QtGlobal>
#include <string>
#include <string_view>

#include "common/notice.h"

namespace gridvane {

// The text of one of the constants below in the window's language.
QString AppText(const char* text);
inline QString AppText(std::string_view text) { return AppText(text.data()); }

// The menus, in the order they show.
inline constexpr const char* kFileMenu = QT_TRANSLATE_NOOP("AppMessages", "&File");
inline constexpr const char* kOpenItem = QT_TRANSLATE_NOOP("AppMessages", "&Open");
inline constexpr const char* kOpenRecentMenu = QT_TRANSLATE_NOOP("AppMessages", "Open &Recent");
inline constexpr const char* kCompareItem = QT_TRANSLATE_NOOP("AppMessages", "Compare &With...");
inline constexpr const char* kStopComparingItem = QT_TRANSLATE_NOOP("AppMessages", "Stop &Comparing");
inline constexpr const char* kDifferencesItem = QT_TRANSLATE_NOOP("AppMessages", "&Differences");
inline constexpr const char* kSaveItem = QT_TRANSLATE_NOOP("AppMessages", "&Save as");
inline constexpr const char* kExitItem = QT_TRANSLATE_NOOP("AppMessages", "E&xit");
inline constexpr const char* kEditMenu = QT_TRANSLATE_NOOP("AppMessages", "&Edit");
inline constexpr const char* kUndoItem = QT_TRANSLATE_NOOP("AppMessages", "&Undo");
inline constexpr const char* kRedoItem = QT_TRANSLATE_NOOP("AppMessages", "&Redo");
inline constexpr const char* kRevertAllItem = QT_TRANSLATE_NOOP("AppMessages", "Revert &All");
inline constexpr const char* kNextFieldItem = QT_TRANSLATE_NOOP("AppMessages", "&Next Field");
inline constexpr const char* kPreviousFieldItem = QT_TRANSLATE_NOOP("AppMessages", "&Previous Field");
// The Language menu, its entry for the system's language, and the notice
// after a choice (the languages' own names are language/languages.h's).
inline constexpr const char* kLanguageMenu = QT_TRANSLATE_NOOP("AppMessages", "&Language");
inline constexpr const char* kSystemLanguageItem = QT_TRANSLATE_NOOP("AppMessages", "&System Language");
inline constexpr const char* kLanguageTitle = QT_TRANSLATE_NOOP("AppMessages", "Language");
inline constexpr const char* kLanguageNextStart =
    QT_TRANSLATE_NOOP("AppMessages", "Gridvane will speak the chosen language the next time it starts.");
// The field box's context menu.
inline constexpr const char* kRevertFieldItem = QT_TRANSLATE_NOOP("AppMessages", "Revert to Opened Value");

// The Differences window: its caption, the line that names the compared
// setup, its columns and its line on the comments. The difference's own
// column is headed kOtherMinusThis (validation/setup_comparison.h).
inline constexpr const char* kDifferencesTitle = QT_TRANSLATE_NOOP("AppMessages", "Differences");
inline constexpr const char* kDifferencesParameterColumn = QT_TRANSLATE_NOOP("AppMessages", "Parameter");
inline constexpr const char* kDifferencesThisColumn = QT_TRANSLATE_NOOP("AppMessages", "This value");
inline constexpr const char* kDifferencesOtherColumn = QT_TRANSLATE_NOOP("AppMessages", "Other value");
// "Compared with: " and the compared setup's path.
QString ComparedWithText(const QString& path);
// The real difference's column: kOtherMinusThis and " (real)".
QString DifferencesRealColumn();

// The version history, sharing and printing: their menu items, the
// History window's texts and the status bar's line when history is off.
// An export format's own name and its files' filter are the format
// table's (sharing/export_format.h).
inline constexpr const char* kHistoryItem = QT_TRANSLATE_NOOP("AppMessages", "&History...");
inline constexpr const char* kImportItem = QT_TRANSLATE_NOOP("AppMessages", "&Import...");
inline constexpr const char* kExportMenu = QT_TRANSLATE_NOOP("AppMessages", "&Export");
inline constexpr const char* kPrintItem = QT_TRANSLATE_NOOP("AppMessages", "&Print...");
inline constexpr const char* kCopyAsTextItem = QT_TRANSLATE_NOOP("AppMessages", "Copy as &Text");
// A setup as one line: its code and its gridvane: link copied, and a code
// pasted back (what a refused one says is sharing's, sharing_messages.h).
inline constexpr const char* kCopySetupCodeItem = QT_TRANSLATE_NOOP("AppMessages", "Copy Setup &Code");
inline constexpr const char* kCopySetupLinkItem = QT_TRANSLATE_NOOP("AppMessages", "Copy Setup &Link");
inline constexpr const char* kPasteSetupItem = QT_TRANSLATE_NOOP("AppMessages", "&Paste Setup");
inline constexpr const char* kHistoryTitle = QT_TRANSLATE_NOOP("AppMessages", "History");
inline constexpr const char* kHistoryTimeColumn = QT_TRANSLATE_NOOP("AppMessages", "Time");
inline constexpr const char* kHistorySourceColumn = QT_TRANSLATE_NOOP("AppMessages", "Source");
inline constexpr const char* kHistorySummaryColumn = QT_TRANSLATE_NOOP("AppMessages", "Summary");
inline constexpr const char* kHistoryLabelColumn = QT_TRANSLATE_NOOP("AppMessages", "Label");
inline constexpr const char* kHistoryCompareButton = QT_TRANSLATE_NOOP("AppMessages", "&Compare");
inline constexpr const char* kHistoryRestoreButton = QT_TRANSLATE_NOOP("AppMessages", "&Restore");
inline constexpr const char* kHistoryTryAgainButton = QT_TRANSLATE_NOOP("AppMessages", "&Try again");
inline constexpr const char* kHistoryNoSetup = QT_TRANSLATE_NOOP("AppMessages", "No setup is open: its versions show once one is opened or saved.");
// The diary in the History window: each version's runs, and the selected
// version's runs below the list. The best lap of the fastest version is
// marked ("15.201 (fastest)").
inline constexpr const char* kHistoryBestColumn = QT_TRANSLATE_NOOP("AppMessages", "Best lap");
inline constexpr const char* kHistoryRunsColumn = QT_TRANSLATE_NOOP("AppMessages", "Runs");
inline constexpr const char* kHistoryNotesColumn = QT_TRANSLATE_NOOP("AppMessages", "Notes");
inline constexpr const char* kHistoryFastestLap = QT_TRANSLATE_NOOP("AppMessages", "%1 (fastest)");
inline constexpr const char* kRunsLoggedColumn = QT_TRANSLATE_NOOP("AppMessages", "Logged");
inline constexpr const char* kRunsBestColumn = QT_TRANSLATE_NOOP("AppMessages", "Best lap");
inline constexpr const char* kRunsLapsColumn = QT_TRANSLATE_NOOP("AppMessages", "Laps");
inline constexpr const char* kRunsNoteColumn = QT_TRANSLATE_NOOP("AppMessages", "Note");
inline constexpr const char* kHistoryDeleteRunButton = QT_TRANSLATE_NOOP("AppMessages", "&Delete Run");
inline constexpr const char* kHistoryUndoButton = QT_TRANSLATE_NOOP("AppMessages", "&Undo");
// File > Log a Run... and its dialog.
inline constexpr const char* kLogRunItem = QT_TRANSLATE_NOOP("AppMessages", "&Log a Run...");
inline constexpr const char* kLogRunTitle = QT_TRANSLATE_NOOP("AppMessages", "Log a Run");
inline constexpr const char* kLogRunTimeLabel = QT_TRANSLATE_NOOP("AppMessages", "&Best lap:");
inline constexpr const char* kLogRunTimeHint = QT_TRANSLATE_NOOP("AppMessages", "15.432 or 1:02.345");
inline constexpr const char* kLogRunLapsLabel = QT_TRANSLATE_NOOP("AppMessages", "&Laps:");
inline constexpr const char* kLogRunNoteLabel = QT_TRANSLATE_NOOP("AppMessages", "&Note:");
// The import dialog's caption and filter, and an export dialog's caption
// before the format's name ("Export Setup Sheet").
inline constexpr const char* kImportDialogTitle = QT_TRANSLATE_NOOP("AppMessages", "Import");
//: Pairs of a description and its pattern, each after a "|"; translate the descriptions only.
inline constexpr const char* kImportFilter = QT_TRANSLATE_NOOP("AppMessages", "JSON Files (*.json)|*.json|All Files (*.*)|*.*");
//: %1 is the export format's name: "Export Setup Sheet".
inline constexpr const char* kExportDialogTitle = QT_TRANSLATE_NOOP("AppMessages", "Export %1");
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
inline constexpr const char* kGarageItem = QT_TRANSLATE_NOOP("AppMessages", "&Garage...");
inline constexpr const char* kGarageTitle = QT_TRANSLATE_NOOP("AppMessages", "Garage");
inline constexpr const char* kGarageFolderTitle = QT_TRANSLATE_NOOP("AppMessages", "Garage Folder");
inline constexpr const char* kGarageTrackColumn = QT_TRANSLATE_NOOP("AppMessages", "Track");
inline constexpr const char* kGarageFileColumn = QT_TRANSLATE_NOOP("AppMessages", "File");
inline constexpr const char* kGarageNameFieldColumn = QT_TRANSLATE_NOOP("AppMessages", "Name Field");
inline constexpr const char* kGarageCommentColumn = QT_TRANSLATE_NOOP("AppMessages", "Comment");
inline constexpr const char* kGarageModifiedColumn = QT_TRANSLATE_NOOP("AppMessages", "Modified");
inline constexpr const char* kGarageVerdictColumn = QT_TRANSLATE_NOOP("AppMessages", "Verdict");
inline constexpr const char* kGarageVersionsColumn = QT_TRANSLATE_NOOP("AppMessages", "Versions");
inline constexpr const char* kGarageLabelColumn = QT_TRANSLATE_NOOP("AppMessages", "Label");
inline constexpr const char* kGarageBestLapColumn = QT_TRANSLATE_NOOP("AppMessages", "Best lap");
inline constexpr const char* kGarageNoTrack = QT_TRANSLATE_NOOP("AppMessages", "No track");
inline constexpr const char* kGarageAllTracks = QT_TRANSLATE_NOOP("AppMessages", "All tracks");
inline constexpr const char* kGarageTrackListName = QT_TRANSLATE_NOOP("AppMessages", "Track");
inline constexpr const char* kGarageSearchName = QT_TRANSLATE_NOOP("AppMessages", "Search");
inline constexpr const char* kGarageSearchHint = QT_TRANSLATE_NOOP("AppMessages", "Search the paths, name fields and comments");
inline constexpr const char* kGarageFolderButton = QT_TRANSLATE_NOOP("AppMessages", "Change &Folder...");
inline constexpr const char* kGarageCompareButton = QT_TRANSLATE_NOOP("AppMessages", "Compare &Side by Side");
inline constexpr const char* kGarageCopyButton = QT_TRANSLATE_NOOP("AppMessages", "&Copy to Tracks...");
inline constexpr const char* kGarageCancelButton = QT_TRANSLATE_NOOP("AppMessages", "Cancel");
inline constexpr const char* kGarageReading = QT_TRANSLATE_NOOP("AppMessages", "Reading the setups of %1");
inline constexpr const char* kGarageCancelled = QT_TRANSLATE_NOOP("AppMessages", "Reading cancelled: %1 setups of %2");
inline constexpr const char* kGarageShown = QT_TRANSLATE_NOOP("AppMessages", "%1 of %2 setups in %3");
inline constexpr const char* kCopyDialogTitle = QT_TRANSLATE_NOOP("AppMessages", "Copy to Tracks");
inline constexpr const char* kCopyDialogPrompt = QT_TRANSLATE_NOOP("AppMessages", "Copy %1 into the folders of these tracks:");
inline constexpr const char* kSideBySideTitle = QT_TRANSLATE_NOOP("AppMessages", "Side by Side");
inline constexpr const char* kSideBySideCommentRow = QT_TRANSLATE_NOOP("AppMessages", "Comment");
inline constexpr const char* kDifferencesOnlySwitch = QT_TRANSLATE_NOOP("AppMessages", "&Differences only");
inline constexpr const char* kCopyAsCsvButton = QT_TRANSLATE_NOOP("AppMessages", "Copy as &CSV");
// A cell's tooltip beside the first setup: "+20 (+0.20) against A.STG".
inline constexpr const char* kSideBySideAgainst = QT_TRANSLATE_NOOP("AppMessages", "%1 against %2");

// The work panel's captions (the window's other captions are
// window_layout.h's).
//: The caption of the value's edit box: room for about 7 characters on one line.
inline constexpr const char* kDecimalCaption = QT_TRANSLATE_NOOP("AppMessages", "Decimal");
//: The caption of the value in hexadecimal: room for about 4 characters on one line.
inline constexpr const char* kHexCaption = QT_TRANSLATE_NOOP("AppMessages", "Hex");
inline constexpr const char* kStepUpCaption = "+";
inline constexpr const char* kStepDownCaption = "-";

// The accessible names of the controls a screen reader cannot name from a
// caption or a field (a field box's name is its field's).
inline constexpr const char* kTrackBoxName = QT_TRANSLATE_NOOP("AppMessages", "Track");
inline constexpr const char* kCommentsBoxName = QT_TRANSLATE_NOOP("AppMessages", "Comments");
inline constexpr const char* kInputName = QT_TRANSLATE_NOOP("AppMessages", "Decimal value");
inline constexpr const char* kHexViewName = QT_TRANSLATE_NOOP("AppMessages", "Hex value");
inline constexpr const char* kStepUpName = QT_TRANSLATE_NOOP("AppMessages", "Step up");
inline constexpr const char* kStepDownName = QT_TRANSLATE_NOOP("AppMessages", "Step down");

// The file dialog's own captions, for a request that names none: Qt's
// words, in Qt's own translations.
QString OpenDialogTitle();
QString SaveDialogTitle();
QString FolderDialogTitle();

// What "gridvane --help" and "gridvane --version" print, each ending in a
// line end; the help in the language the environment names.
std::string ProgramHelpText();
const char* ProgramVersionText();

}  // namespace gridvane
