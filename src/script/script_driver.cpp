#include "script/script_driver.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <istream>
#include <ostream>

#include "common/full_path.h"
#include "common/json_reading.h"
#include "common/json_text.h"
#include "common/terminal_text.h"
#include "common/text_case.h"
#include "common/utf8_path.h"
#include "editor/file_messages.h"
#include "editor/history_messages.h"
#include "editor/run_setup.h"
#include "garage/side_by_side_csv.h"
#include "history/data_folder.h"
#include "history/lap_time.h"
#include "history/version_diary.h"
#include "model/field_table.h"
#include "model/track_lookup.h"
#include "model/track_table.h"
#include "script/differences_json.h"
#include "script/state_json.h"
#include "script/state_members.h"
#include "setupfile/setup_codec.h"
#include "sharing/export_format.h"
#include "sharing/session_export.h"
#include "sharing/session_paste.h"
#include "sharing/setup_import.h"
#include "sharing/whole_file.h"

namespace gridvane {
namespace {

// An unknown command's error quotes this many characters of its line at
// most, and "..." after them: a line can be of any length.
constexpr std::size_t kQuotedLineStart = 80;

std::string LineStart(std::string_view line) {
  std::size_t end = 0;
  for (std::size_t characters = 0; end < line.size() && characters < kQuotedLineStart; ++characters) {
    ++end;
    while (end < line.size() && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) ++end;
  }
  return end < line.size() ? std::string(line.substr(0, end)) + "..." : std::string(line);
}

bool IsBlankOnly(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

std::optional<std::int16_t> FieldIndex(std::string_view text) {
  int value = -1;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 0 || value >= kFieldCount) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(value);
}

// A field as a script names it: its index (0 to 32) or its short name.
std::optional<int> FieldOf(std::string_view text) {
  if (const auto index = FieldIndex(text)) return *index;
  return FieldNamed(text);
}

bool IsListedTrack(std::string_view name) {
  for (const TrackRow& row : kTrackRows) {
    if (row.name == name) return true;
  }
  return false;
}

std::optional<std::int64_t> VersionId(std::string_view text) {
  std::int64_t id = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (ec != std::errc() || end != text.data() + text.size() || id <= 0) return std::nullopt;
  return id;
}

// An answer as a script names it, in any case: "yes", "Save".
std::optional<Answer> AnswerNamed(std::string_view word) {
  for (const Answer answer : {Answer::Yes, Answer::No, Answer::Save, Answer::Discard, Answer::Cancel}) {
    if (EqualIgnoringCase(word, AnswerName(answer))) return answer;
  }
  return std::nullopt;
}

// Whether the versions are kept: only in a store the environment names.
bool KeepsHistory() {
  const char* folder = std::getenv("GRIDVANE_DATA_DIR");
  return folder && *folder;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  for (std::size_t start = text.find_first_not_of(' '); start != std::string_view::npos;) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    words.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(' ', end);
  }
  return words;
}

// The tracks named one after another, a name of several words ("Watkins
// Glen") taken whole: at each word the longest run of words that names a
// track, ignoring case. Nothing when a word starts no track's name.
std::optional<std::vector<int>> TrackNames(const std::vector<std::string_view>& words) {
  constexpr std::size_t kLongestName = 3;  // words in a track's name at most
  std::vector<int> tracks;
  for (std::size_t k = 0; k < words.size();) {
    int track = 0;
    std::size_t length = std::min(kLongestName, words.size() - k);
    while (length > 0) {
      std::string name(words[k]);
      for (std::size_t j = 1; j < length; ++j) name.append(" ").append(words[k + j]);
      track = TrackNumber(kCatalogue, name);
      if (track != 0) break;
      --length;
    }
    if (track == 0) return std::nullopt;
    tracks.push_back(track);
    k += length;
  }
  return tracks;
}

// A path inside the current folder as "./" and its place there, however it
// was written (a garage row's is whole), so that a state reads the same on
// every machine; any other path as it is.
std::string FromCurrentFolder(const std::string& path) {
  const std::filesystem::path here = PathFromUtf8(FullPath("")).lexically_normal();
  const std::filesystem::path inside = PathFromUtf8(FullPath(path)).lexically_normal().lexically_relative(here);
  if (inside.empty() || *inside.begin() == "..") return path;
  std::string relative = Utf8FromPath(inside);
#ifdef _WIN32
  std::replace(relative.begin(), relative.end(), '\\', '/');
#endif
  // Appended, not joined to the literal: GCC 12 at -O3 warns falsely
  // (-Wrestrict) on a short literal joined to a string.
  std::string shown = "./";
  shown += relative;
  return shown;
}

}  // namespace

ScriptDriver::ScriptDriver()
    : history_(KeepsHistory() ? std::make_unique<SetupHistory>(VersionStorePath()) : nullptr),
      session_(toolkit_, dialog_, files_, history_ ? static_cast<VersionRecorder&>(*history_) : noHistory_) {
  session_.Start();
}

std::vector<StateVersion> ScriptDriver::Versions() {
  if (!history_ || session_.SetupPath().empty()) return {};
  history_->Flush();
  auto versions = history_->List(session_.SetupPath());
  if (!versions) return {};
  const auto runs = history_->Runs(session_.SetupPath());
  const auto diary = runs ? DiaryByVersion(*runs) : std::unordered_map<std::int64_t, VersionDiary>{};
  std::vector<StateVersion> shown;
  shown.reserve(versions->size());
  for (VersionInfo& version : *versions) {
    const auto found = diary.find(version.id);
    shown.push_back({std::move(version), found == diary.end() ? 0 : found->second.runs,
                     found == diary.end() ? 0 : found->second.bestMs});
  }
  return shown;
}

std::optional<std::vector<PathVersions>> ScriptDriver::GarageVersions() {
  if (!history_ || !garage_) return std::nullopt;
  history_->Flush();
  // As the window's columns, blank once history has turned off.
  if (history_->Failure()) return std::nullopt;
  std::vector<std::string> paths;
  paths.reserve(garage_->Rows().size());
  for (std::size_t k = 0; k < garage_->Rows().size(); ++k) paths.push_back(garage_->PathOf(k));
  auto counted = history_->Tally()->Count(paths);
  if (!counted || counted->size() != paths.size()) return std::nullopt;
  return counted;
}

SharedRunInfo ScriptDriver::RunShown() {
  if (!history_) return {};
  const SetupHistory::RunShown run = history_->RunOfBoxes(session_);
  return {run.bestLap, run.note};
}

std::optional<std::string> ScriptDriver::KeptSetup(std::string_view command, std::string_view argument,
                                                   std::int64_t& id, SetupContent& setup) {
  const auto number = VersionId(argument);
  if (!number) return std::string(command) + " needs a version ID (a number state's versions show)";
  if (!history_) return std::string(command) + ": no history is kept (GRIDVANE_DATA_DIR is not set)";
  history_->Flush();
  const auto version = history_->Get(*number);
  if (!version) return std::string(command) + ": " + version.error().message;
  auto content = DecodeSetup(version->bytes);
  if (!content) return std::string(command) + ": " + content.error().description;
  id = *number;
  setup = std::move(*content);
  return std::nullopt;
}

int ScriptDriver::Run(std::istream& in, std::ostream& out, std::ostream& err) {
  std::string line;
  long number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (auto error = Execute(line, out)) {
      // An error may quote the line, and the line may hold any byte.
      err << "gridvane-script: line " << number << ": " << Printable(*error) << '\n';
      return 2;
    }
  }
  return 0;
}

std::optional<std::string> ScriptDriver::Execute(std::string_view line, std::ostream& out) {
  // Blank lines and lines starting with "#" are no commands and do nothing.
  if (IsBlankOnly(line) || line.front() == '#') return std::nullopt;

  const std::size_t blank = line.find(' ');
  const std::string_view word = line.substr(0, blank);
  const std::string_view argument = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
  for (const Command& command : Commands()) {
    if (command.name != word) continue;
    if (command.argument.empty() && !IsBlankOnly(argument)) return std::string(word) + " takes no argument";
    auto error = command.run(*this, argument, out);
    // The recent list follows every open and save, however it came about.
    recent_.Follow(session_);
    return error;
  }
  return "unknown command \"" + LineStart(line) + "\"";
}

std::string ScriptDriver::HelpText() {
  auto usage = [](const Command& command) {
    std::string text(command.name);
    if (!command.argument.empty()) text += ' ' + std::string(command.argument);
    return text;
  };
  std::size_t width = 0;
  for (const Command& command : Commands()) width = std::max(width, usage(command).size());
  std::string help =
      "Usage: gridvane-script < SCRIPT\n"
      "\n"
      "Runs the Gridvane editor without a window. Reads one command per line from\n"
      "standard input, each doing what a user does in the window, and writes the\n"
      "window state to standard output as one line of JSON when state asks for it.\n"
      "Blank lines and lines starting with \"#\" do nothing. The versions of each setup\n"
      "are kept in the store of GRIDVANE_DATA_DIR when that is set, and none otherwise.\n"
      "\n"
      "Commands:\n";
  for (const Command& command : Commands()) {
    const std::string text = usage(command);
    help += "  " + text + std::string(width - text.size() + 2, ' ') + std::string(command.help) + '\n';
  }
  help +=
      "\n"
      "Options:\n"
      "  -h, --help    show this help and exit\n"
      "\n"
      "Exit status: 0 at the end of the input; 1 when an unexpected failure ends\n"
      "it; 2 at the first line that is no command or has a wrong argument, or\n"
      "when standard output cannot be written. An error quotes at most the first\n"
      "80 characters of a line, and writes control characters out (\\x1B).\n";
  return help;
}

void ScriptDriver::Copy(const Expected<std::string, Notice>& text) {
  if (text) {
    clipboard_ = *text;
  } else {
    toolkit_.ShowMessage(text.error());
  }
}

void ScriptDriver::Act(const std::function<void()>& action) {
  // After the program has ended only `state` and `differences` still answer.
  if (!session_.Core().Ended()) action();
}

std::optional<std::string> ScriptDriver::NeedGarage(std::string_view command) const {
  if (garage_) return std::nullopt;
  return std::string(command) + " needs a garage: garage FOLDER first";
}

std::vector<std::string> ScriptDriver::RecentShown() const {
  std::vector<std::string> shown;
  for (const std::string& path : recent_.Paths()) shown.push_back(FromCurrentFolder(path));
  return shown;
}

std::optional<std::string> ScriptDriver::HistoryOff() {
  if (!history_) return std::nullopt;
  history_->Flush();
  const auto failure = history_->Failure();
  if (!failure) return std::nullopt;
  return HistoryOffLine(failure->message);
}

std::optional<std::string> ScriptDriver::NeedSideBySide(std::string_view command) const {
  if (sideBySide_) return std::nullopt;
  return std::string(command) + " needs rows side by side: garage-compare N... first";
}

std::optional<std::size_t> ScriptDriver::ShownRow(std::string_view position) const {
  std::size_t k = 0;
  auto [end, ec] = std::from_chars(position.data(), position.data() + position.size(), k);
  if (ec != std::errc() || end != position.data() + position.size()) return std::nullopt;
  const std::vector<std::size_t> shown = garage_->Shown();
  if (k >= shown.size()) return std::nullopt;
  return shown[k];
}

const std::vector<ScriptDriver::Command>& ScriptDriver::Commands() {
  using Result = std::optional<std::string>;
  static const std::vector<Command> commands{
      {"click", "N", "clicks field box N (0 to 32)",
       [](ScriptDriver& d, std::string_view argument, std::ostream&) -> Result {
         const auto index = FieldIndex(argument);
         if (!index) return "click needs a field index from 0 to 32";
         d.Act([&] { d.session_.ClickField(*index); });
         return std::nullopt;
       }},
      {"type", "TEXT", "makes the edit box hold TEXT (type alone empties it)",
       [](ScriptDriver& d, std::string_view argument, std::ostream&) -> Result {
         d.Act([&] { d.session_.TypeInput(argument); });
         return std::nullopt;
       }},
      {"up", "", "presses \"+\"",
       [](ScriptDriver& d, std::string_view, std::ostream&) -> Result {
         d.Act([&] { d.session_.PressUp(); });
         return std::nullopt;
       }},
      {"down", "", "presses \"-\"",
       [](ScriptDriver& d, std::string_view, std::ostream&) -> Result {
         d.Act([&] { d.session_.PressDown(); });
         return std::nullopt;
       }},
      {"memo", "JSON", "makes the comments box hold a JSON string, e.g. memo \"A\\r\\nB\"",
       [](ScriptDriver& d, std::string_view argument, std::ostream&) -> Result {
         const auto text = ParseJsonString(argument);
         if (!text) return "memo needs a JSON string literal";
         d.Act([&] { d.session_.EditMemo(*text); });
         return std::nullopt;
       }},
      {"track", "TEXT", "types in the track box until it holds TEXT",
       [](ScriptDriver& d, std::string_view argument, std::ostream&) -> Result {
         d.Act([&] { d.session_.TypeTrack(argument); });
         return std::nullopt;
       }},
      {"pick", "NAME", "picks NAME from the track list",
       [](ScriptDriver& d, std::string_view argument, std::ostream&) -> Result {
         if (!IsListedTrack(argument)) return "pick needs a name from the track list";
         d.Act([&] { d.session_.PickTrack(argument); });
         return std::nullopt;
       }},
      {"scroll", "", "scrolls the track list",
       [](ScriptDriver& d, std::string_view, std::ostream&) -> Result {
         d.Act([&] { d.session_.ScrollTrack(); });
         return std::nullopt;
       }},
      {"open", "PATH", "File > Open, answering PATH",
       [](ScriptDriver& d, std::string_view argument, std::ostream&) -> Result {
         d.Act([&] {
           d.dialog_.answer = std::string(argument);
           d.session_.Open();
         });
         return std::nullopt;
       }},
      {"save", "PATH", "File > Save as, answering PATH",
       [](ScriptDriver& d, std::string_view argument, std::ostream&) -> Result {
         d.Act([&] {
           d.dialog_.answer = std::string(argument);
           d.session_.Save();
         });
         return std::nullopt;
       }},
      {"open-cancel", "", "File > Open, cancelled",
       [](ScriptDriver& d, std::string_view, std::ostream&) -> Result {
         d.Act([&] {
           d.dialog_.answer.reset();
           d.session_.Open();
         });
         return std::nullopt;
       }},
      {"save-cancel", "", "File > Save as, cancelled",
       [](ScriptDriver& d, std::string_view, std::ostream&) -> Result {
         d.Act([&] {
           d.dialog_.answer.reset();
           d.session_.Save();
         });
         return std::nullopt;
       }},
      {"open-recent", "N", "File > Open Recent: opens entry N (0 first) as File > Open would",
       [](ScriptDriver& d, std::string_view argument, std::ostream&) -> Result {
         std::size_t k = 0;
         auto [end, ec] = std::from_chars(argument.data(), argument.data() + argument.size(), k);
         if (ec != std::errc() || end != argument.data() + argument.size() || k >= d.recent_.Paths().size()) {
           return "open-recent needs the number of an entry of the recent list (0 first)";
         }
         d.Act([&] { d.recent_.Open(d.session_, d.files_, k); });
         return std::nullopt;
       }},
      {"activate", "", "comes back to the window from another program",
       [](ScriptDriver& d, std::string_view, std::ostream&) -> Result {
         d.Act([&] { d.session_.Activate(); });
         return std::nullopt;
       }},
      {"answer", "ANSWER",
       "the answer to the next question: yes, no, save, discard or cancel (its first, Yes or Save, unless told)",
       [](ScriptDriver& d, std::string_view argument, std::ostream&) -> Result {
         const auto answer = AnswerNamed(argument);
         if (!answer) return "answer needs yes, no, save, discard or cancel";
         d.Act([&] { d.toolkit_.nextAnswer = *answer; });
         return std::nullopt;
       }},
      {"exit", "[PATH]",
       "File > Exit; a Save as it leads to answers PATH (none: cancelled); after it only state and differences answer",
       [](ScriptDriver& d, std::string_view argument, std::ostream&) -> Result {
         d.Act([&] {
           if (IsBlankOnly(argument)) {
             d.dialog_.answer.reset();
           } else {
             d.dialog_.answer = std::string(argument);
           }
           d.session_.Exit();
         });
         return std::nullopt;
       }},
      {"undo", "", "Edit > Undo",
       [](ScriptDriver& d, std::string_view, std::ostream&) -> Result {
         d.Act([&] { d.session_.Undo(); });
         return std::nullopt;
       }},
      {"redo", "", "Edit > Redo",
       [](ScriptDriver& d, std::string_view, std::ostream&) -> Result {
         d.Act([&] { d.session_.Redo(); });
         return std::nullopt;
       }},
      {"revert", "N", "\"Revert to Opened Value\" on field box N",
       [](ScriptDriver& d, std::string_view argument, std::ostream&) -> Result {
         const auto index = FieldIndex(argument);
         if (!index) return "revert needs a field index from 0 to 32";
         d.Act([&] { d.session_.Revert(*index); });
         return std::nullopt;
       }},
      {"revert-all", "", "Edit > Revert All",
       [](ScriptDriver& d, std::string_view, std::ostream&) -> Result {
         d.Act([&] { d.session_.RevertAll(); });
         return std::nullopt;
       }},
      {"compare", "PATH", "File > Compare With, answering PATH",
       [](ScriptDriver& d, std::string_view argument, std::ostream&) -> Result {
         d.Act([&] {
           d.dialog_.answer = std::string(argument);
           d.session_.CompareWith();
         });
         return std::nullopt;
       }},
      {"compare-cancel", "", "File > Compare With, cancelled",
       [](ScriptDriver& d, std::string_view, std::ostream&) -> Result {
         d.Act([&] {
           d.dialog_.answer.reset();
           d.session_.CompareWith();
         });
         return std::nullopt;
       }},
      {"compare-stop", "", "File > Stop Comparing",
       [](ScriptDriver& d, std::string_view, std::ostream&) -> Result {
         d.Act([&] { d.session_.StopComparing(); });
         return std::nullopt;
       }},
      {"restore-version", "ID", "History > Restore on version ID: one step to undo",
       [](ScriptDriver& d, std::string_view argument, std::ostream&) -> Result {
         std::int64_t id = 0;
         SetupContent setup;
         if (auto error = d.KeptSetup("restore-version", argument, id, setup)) return error;
         d.Act([&] { d.session_.PutSetup(setup); });
         return std::nullopt;
       }},
      {"compare-version", "ID", "History > Compare on version ID",
       [](ScriptDriver& d, std::string_view argument, std::ostream&) -> Result {
         std::int64_t id = 0;
         SetupContent setup;
         if (auto error = d.KeptSetup("compare-version", argument, id, setup)) return error;
         d.Act([&] { d.session_.CompareWithSetup(setup, KeptVersionName(d.session_.SetupPath(), id)); });
         return std::nullopt;
       }},
      {"label-version", "ID TEXT", "gives version ID the label TEXT (none: takes it away)",
       [](ScriptDriver& d, std::string_view argument, std::ostream&) -> Result {
         const std::size_t blank = argument.find(' ');
         const auto id = VersionId(argument.substr(0, blank));
         if (!id) return "label-version needs a version ID (a number state's versions show)";
         if (!d.history_) return "label-version: no history is kept (GRIDVANE_DATA_DIR is not set)";
         const std::string_view text =
             blank == std::string_view::npos ? std::string_view() : argument.substr(blank + 1);
         if (d.session_.Core().Ended()) return std::nullopt;
         d.history_->Flush();
         if (auto labelled = d.history_->Label(*id, text); !labelled)
           return "label-version: " + labelled.error().message;
         return std::nullopt;
       }},
      {"log-run", "TIME [LAPS [NOTE]]",
       "File > Log a Run: best lap TIME (15.432 or 1:02.345), LAPS driven (- for none), NOTE a JSON string",
       [](ScriptDriver& d, std::string_view argument, std::ostream&) -> Result {
         if (!d.history_) return "log-run: no history is kept (GRIDVANE_DATA_DIR is not set)";
         const std::size_t afterTime = argument.find(' ');
         const auto best = ParseLapTime(argument.substr(0, afterTime));
         if (!best) return "log-run: " + best.error();
         RunEntry entry{*best, 0, ""};
         if (afterTime != std::string_view::npos) {
           const std::string_view rest = argument.substr(afterTime + 1);
           const std::size_t afterLaps = rest.find(' ');
           const std::string_view laps = rest.substr(0, afterLaps);
           if (laps != "-") {
             const auto count = ParseLapCount(laps);
             if (!count) return "log-run: " + count.error();
             entry.laps = *count;
           }
           if (afterLaps != std::string_view::npos) {
             const auto note = ParseJsonString(rest.substr(afterLaps + 1));
             if (!note) return "log-run needs its NOTE as a JSON string literal";
             entry.note = *note;
           }
         }
         d.Act([&] {
           const auto path = SetupFileForRun(d.session_, d.toolkit_);
           if (!path) return;
           const auto bytes = ReadWholeFile(d.files_, *path, kMostRunFileBytes);
           if (!bytes) {
             d.toolkit_.ShowMessage(RunNotLoggedNotice(bytes.error().description));
             return;
           }
           if (auto run = d.history_->LogRun(*path, *bytes, entry); !run) {
             d.toolkit_.ShowMessage(RunNotLoggedNotice(run.error().message));
           }
         });
         return std::nullopt;
       }},
      {"import", "PATH", "File > Import, answering PATH",
       [](ScriptDriver& d, std::string_view argument, std::ostream&) -> Result {
         d.Act([&] {
           const auto setup = ImportSetupFile(d.files_, std::string(argument));
           if (setup) {
             d.session_.PutSetup(*setup);
           } else {
             d.toolkit_.ShowMessage(ImportFailureNotice(setup.error()));
           }
         });
         return std::nullopt;
       }},
      {"export", "FORMAT PATH",
       "File > Export as FORMAT (sheet, text, code, json or csv), answering PATH; the sheet is what File > Print lays out",
       [](ScriptDriver& d, std::string_view argument, std::ostream&) -> Result {
         const std::size_t blank = argument.find(' ');
         const ExportFormat* format = ExportFormatNamed(argument.substr(0, blank));
         if (!format || blank == std::string_view::npos || IsBlankOnly(argument.substr(blank + 1))) {
           return "export needs a FORMAT (sheet, text, code, json or csv) and a PATH";
         }
         const std::string path(argument.substr(blank + 1));
         d.Act([&] {
           if (auto failure = ExportBoxesTo(d.session_, *format, d.files_, path, d.RunShown())) {
             d.toolkit_.ShowMessage(*failure);
           }
         });
         return std::nullopt;
       }},
      {"copy-text", "", "Edit > Copy as Text: state's clipboard then holds the text",
       [](ScriptDriver& d, std::string_view, std::ostream&) -> Result {
         d.Act([&] { d.Copy(TextToCopy(d.session_, d.RunShown())); });
         return std::nullopt;
       }},
      {"copy-code", "", "Edit > Copy Setup Code: state's clipboard then holds the code",
       [](ScriptDriver& d, std::string_view, std::ostream&) -> Result {
         d.Act([&] { d.Copy(CodeToCopy(d.session_)); });
         return std::nullopt;
       }},
      {"copy-link", "", "Edit > Copy Setup Link: state's clipboard then holds gridvane: and the code",
       [](ScriptDriver& d, std::string_view, std::ostream&) -> Result {
         d.Act([&] { d.Copy(LinkToCopy(d.session_)); });
         return std::nullopt;
       }},
      {"paste", "[JSON]",
       "Edit > Paste Setup of a JSON string (what the user pastes), or of state's clipboard: one step to undo",
       [](ScriptDriver& d, std::string_view argument, std::ostream&) -> Result {
         std::optional<std::string> text;
         if (IsBlankOnly(argument)) {
           text = d.clipboard_.value_or("");
         } else {
           text = ParseJsonString(argument);
           if (!text) return "paste needs a JSON string literal, or nothing for the clipboard";
         }
         d.Act([&] {
           if (auto failure = PasteSetup(d.session_, *text)) d.toolkit_.ShowMessage(*failure);
         });
         return std::nullopt;
       }},
      // The garage: each command returns once its scan is complete.
      {"garage", "FOLDER", "File > Garage on FOLDER: reads every setup in it",
       [](ScriptDriver& d, std::string_view argument, std::ostream&) -> Result {
         if (IsBlankOnly(argument)) return "garage needs a folder";
         d.Act([&] {
           if (!d.garage_) d.garage_.emplace(d.files_);
           if (auto scanned = d.garage_->Scan(std::string(argument)); !scanned) d.toolkit_.ShowMessage(scanned.error());
         });
         return std::nullopt;
       }},
      {"garage-find", "TEXT", "shows only the garage's rows that hold TEXT",
       [](ScriptDriver& d, std::string_view argument, std::ostream&) -> Result {
         if (auto missing = d.NeedGarage("garage-find")) return missing;
         d.Act([&] { d.garage_->SetSearch(std::string(argument)); });
         return std::nullopt;
       }},
      {"garage-track", "NAME|all", "shows only track NAME's rows (none: no track's)",
       [](ScriptDriver& d, std::string_view argument, std::ostream&) -> Result {
         if (auto missing = d.NeedGarage("garage-track")) return missing;
         std::optional<int> track;
         if (argument == "none") {
           track = 0;
         } else if (argument != "all") {
           track = TrackNumber(kCatalogue, argument);
           if (*track == 0) return "garage-track needs a name from the track list, none or all";
         }
         d.Act([&] { d.garage_->SetTrack(track); });
         return std::nullopt;
       }},
      {"garage-sort", "COLUMN asc|desc", "sorts the rows by a list --json column or a field",
       [](ScriptDriver& d, std::string_view argument, std::ostream&) -> Result {
         if (auto missing = d.NeedGarage("garage-sort")) return missing;
         const std::vector<std::string_view> words = Words(argument);
         const auto column = words.size() == 2 ? SortColumnByKey(words[0]) : std::nullopt;
         if (!column || (words[1] != "asc" && words[1] != "desc")) {
           return "garage-sort needs a column (file, track, name_field, comment, size, modified, red, dark_grey, "
                  "error or a field from 0 to 32) and asc or desc";
         }
         d.Act([&] { d.garage_->SetSort(*column, words[1] == "desc"); });
         return std::nullopt;
       }},
      {"garage-column", "FIELD on|off", "shows or hides the garage's column of FIELD (0 to 32 or its short name)",
       [](ScriptDriver& d, std::string_view argument, std::ostream&) -> Result {
         if (auto missing = d.NeedGarage("garage-column")) return missing;
         // The switch is the last word: a short name may have several ("LF Tire").
         const std::size_t blank = argument.rfind(' ');
         const std::string_view onOff = blank == std::string_view::npos ? argument : argument.substr(blank + 1);
         const auto field = blank == std::string_view::npos ? std::nullopt : FieldOf(argument.substr(0, blank));
         if (!field || (onOff != "on" && onOff != "off")) {
           return "garage-column needs a field (a number from 0 to 32 or a short name such as LF Tire) and on or off";
         }
         d.Act([&] { d.garage_->ShowField(*field, onOff == "on"); });
         return std::nullopt;
       }},
      {"garage-open", "N", "opens shown row N (0 first) as File > Open would",
       [](ScriptDriver& d, std::string_view argument, std::ostream&) -> Result {
         if (auto missing = d.NeedGarage("garage-open")) return missing;
         const auto row = d.ShownRow(argument);
         if (!row) return "garage-open needs the number of a row shown (0 first)";
         d.Act([&] { d.garage_->Open(d.session_, *row); });
         return std::nullopt;
       }},
      {"garage-compare", "N...", "sets 2 to 8 shown rows side by side",
       [](ScriptDriver& d, std::string_view argument, std::ostream&) -> Result {
         if (auto missing = d.NeedGarage("garage-compare")) return missing;
         const std::vector<std::string_view> words = Words(argument);
         std::vector<std::size_t> rows;
         for (const std::string_view word : words) {
           const auto row = d.ShownRow(word);
           if (!row) break;
           rows.push_back(*row);
         }
         if (rows.size() != words.size() || rows.size() < kFewestSideBySide || rows.size() > kMostSideBySide) {
           return "garage-compare needs the numbers of 2 to 8 rows shown (0 first)";
         }
         d.Act([&] {
           auto grid = d.garage_->SideBySideOf(rows);
           if (grid) {
             d.sideBySide_.emplace(std::move(*grid));
             d.sideBySideDifferencesOnly_ = false;
           } else {
             d.toolkit_.ShowMessage(grid.error());
           }
         });
         return std::nullopt;
       }},
      {"garage-copy", "N TRACK...", "copies shown row N to the tracks' folders",
       [](ScriptDriver& d, std::string_view argument, std::ostream&) -> Result {
         if (auto missing = d.NeedGarage("garage-copy")) return missing;
         const std::vector<std::string_view> words = Words(argument);
         const auto row = words.empty() ? std::nullopt : d.ShownRow(words.front());
         const auto tracks = TrackNames({words.begin() + (words.empty() ? 0 : 1), words.end()});
         if (!row || !tracks || tracks->empty()) {
           return "garage-copy needs the number of a row shown (0 first) and names from the track list";
         }
         d.Act([&] {
           d.garage_->CopyToTracks(d.toolkit_, *row, *tracks);
           if (auto rescanned = d.garage_->Rescan(); !rescanned) d.toolkit_.ShowMessage(rescanned.error());
         });
         return std::nullopt;
       }},
      {"garage-rescan", "", "reads again what changed in the garage",
       [](ScriptDriver& d, std::string_view, std::ostream&) -> Result {
         if (auto missing = d.NeedGarage("garage-rescan")) return missing;
         d.Act([&] {
           if (auto rescanned = d.garage_->Rescan(); !rescanned) d.toolkit_.ShowMessage(rescanned.error());
         });
         return std::nullopt;
       }},
      {"side-by-side-differences", "on|off", "the side-by-side window's \"Differences only\" switch",
       [](ScriptDriver& d, std::string_view argument, std::ostream&) -> Result {
         if (auto missing = d.NeedSideBySide("side-by-side-differences")) return missing;
         if (argument != "on" && argument != "off") return "side-by-side-differences needs on or off";
         d.Act([&] { d.sideBySideDifferencesOnly_ = argument == "on"; });
         return std::nullopt;
       }},
      {"side-by-side-csv", "", "prints what \"Copy as CSV\" copies as one JSON string",
       [](ScriptDriver& d, std::string_view, std::ostream& out) -> Result {
         if (auto missing = d.NeedSideBySide("side-by-side-csv")) return missing;
         d.Act([&] {
           out << JsonString(SideBySideCsv(*d.sideBySide_, d.sideBySideDifferencesOnly_)) << '\n' << std::flush;
         });
         return std::nullopt;
       }},
      {"state", "[KEY...]",
       "prints the window state as one line of JSON; with KEYs only those members (fields.28 garage.rows.0-2)",
       [](ScriptDriver& d, std::string_view argument, std::ostream& out) -> Result {
         const auto garageVersions = d.GarageVersions();
         const std::string state =
             StateJson(d.session_.Window(), d.session_.Core(), d.session_, d.dialog_, d.toolkit_.messages,
                       d.Versions(), {d.RecentShown(), d.clipboard_, d.HistoryOff()}, d.garage_ ? &*d.garage_ : nullptr,
                       garageVersions ? &*garageVersions : nullptr, d.sideBySide_ ? &*d.sideBySide_ : nullptr,
                       d.sideBySideDifferencesOnly_);
         // The messages are told once, whichever members are asked for.
         d.toolkit_.messages.clear();
         if (IsBlankOnly(argument)) {
           out << state << '\n' << std::flush;
           return std::nullopt;
         }
         // The side-by-side window's member is left out while none is open.
         auto members = StateMembers(state, Words(argument), {"side_by_side"});
         if (!members) return "state: " + members.error();
         out << *members << '\n' << std::flush;
         return std::nullopt;
       }},
      {"differences", "", "prints the Differences window's list as one line of JSON",
       [](ScriptDriver& d, std::string_view, std::ostream& out) -> Result {
         out << DifferencesJson(d.session_) << '\n' << std::flush;
         return std::nullopt;
       }},
  };
  return commands;
}

}  // namespace gridvane
