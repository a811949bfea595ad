#include "script/script_driver.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <istream>
#include <ostream>

#include "common/json_reading.h"
#include "editor/file_messages.h"
#include "history/data_folder.h"
#include "model/track_table.h"
#include "script/differences_json.h"
#include "script/state_json.h"
#include "setupfile/setup_codec.h"
#include "sharing/export_format.h"
#include "sharing/session_export.h"
#include "sharing/setup_import.h"

namespace gridvane {
namespace {

bool IsBlankOnly(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

std::optional<std::int16_t> FieldIndex(std::string_view text) {
  int value = -1;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 0 || value >= kFieldCount) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(value);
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

// Whether the versions are kept: only in a store the environment names.
bool KeepsHistory() {
  const char* folder = std::getenv("GRIDVANE_DATA_DIR");
  return folder && *folder;
}

}  // namespace

ScriptDriver::ScriptDriver()
    : recorder_(KeepsHistory() ? std::make_unique<QueuedRecorder>(VersionStorePath()) : nullptr),
      store_(KeepsHistory() ? std::make_unique<VersionStore>(VersionStorePath()) : nullptr),
      session_(toolkit_, dialog_, files_, recorder_ ? static_cast<VersionRecorder&>(*recorder_) : noHistory_) {
  session_.Start();
}

std::vector<VersionInfo> ScriptDriver::Versions() {
  if (!recorder_ || session_.SetupPath().empty()) return {};
  recorder_->Flush();
  auto versions = store_->List(session_.SetupPath());
  return versions ? std::move(*versions) : std::vector<VersionInfo>{};
}

std::optional<std::string> ScriptDriver::KeptSetup(std::string_view command, std::string_view argument,
                                                   std::int64_t& id, SetupContent& setup) {
  const auto number = VersionId(argument);
  if (!number) return std::string(command) + " needs a version ID (a number state's versions show)";
  if (!recorder_) return std::string(command) + ": no history is kept (GRIDVANE_DATA_DIR is not set)";
  recorder_->Flush();
  const auto version = store_->Get(*number);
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
      err << "gridvane-script: line " << number << ": " << *error << '\n';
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
    return command.run(*this, argument, out);
  }
  return "unknown command \"" + std::string(line) + "\"";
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
      "it; 2 at the first line that is no command or has a wrong argument.\n";
  return help;
}

void ScriptDriver::Act(const std::function<void()>& action) {
  // After the program has ended only `state` and `differences` still answer.
  if (!session_.Core().Ended()) action();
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
      {"activate", "", "comes back to the window from another program",
       [](ScriptDriver& d, std::string_view, std::ostream&) -> Result {
         d.Act([&] { d.session_.Activate(); });
         return std::nullopt;
       }},
      {"answer", "yes|no", "the answer to the next question (Yes unless told)",
       [](ScriptDriver& d, std::string_view argument, std::ostream&) -> Result {
         if (argument != "yes" && argument != "no") return "answer needs yes or no";
         d.Act([&] { d.toolkit_.nextAnswer = argument == "yes"; });
         return std::nullopt;
       }},
      {"exit", "", "File > Exit; after it only state and differences answer",
       [](ScriptDriver& d, std::string_view, std::ostream&) -> Result {
         d.Act([&] { d.session_.Exit(); });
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
         if (!d.recorder_) return "label-version: no history is kept (GRIDVANE_DATA_DIR is not set)";
         const std::string_view text =
             blank == std::string_view::npos ? std::string_view() : argument.substr(blank + 1);
         if (d.session_.Core().Ended()) return std::nullopt;
         d.recorder_->Flush();
         if (auto labelled = d.store_->Label(*id, text); !labelled) return "label-version: " + labelled.error().message;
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
      {"export", "FORMAT PATH", "File > Export as FORMAT (sheet, text, json or csv), answering PATH",
       [](ScriptDriver& d, std::string_view argument, std::ostream&) -> Result {
         const std::size_t blank = argument.find(' ');
         const ExportFormat* format = ExportFormatNamed(argument.substr(0, blank));
         if (!format || blank == std::string_view::npos || IsBlankOnly(argument.substr(blank + 1))) {
           return "export needs a FORMAT (sheet, text, json or csv) and a PATH";
         }
         const std::string path(argument.substr(blank + 1));
         d.Act([&] {
           if (auto failure = ExportBoxesTo(d.session_, *format, d.files_, path)) d.toolkit_.ShowMessage(*failure);
         });
         return std::nullopt;
       }},
      {"state", "", "prints the window state as one line of JSON",
       [](ScriptDriver& d, std::string_view, std::ostream& out) -> Result {
         out << StateJson(d.session_.Window(), d.session_.Core(), d.session_, d.dialog_, d.toolkit_.messages,
                          d.Versions())
             << '\n'
             << std::flush;
         d.toolkit_.messages.clear();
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
