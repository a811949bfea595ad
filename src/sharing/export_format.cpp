#include "sharing/export_format.h"

#include <chrono>
#include <sstream>
#include <utility>

#include "common/translation.h"
#include "common/utc_time.h"
#include "common/utf8_path.h"
#include "editor/setup_judgement.h"
#include "sharing/setup_code.h"
#include "sharing/setup_json.h"

namespace gridvane {
namespace {

std::string Sheet(const SetupContent& setup, const ExportSource& source) {
  SetupJudge judge;
  return SetupSheet(setup, source.info, judge.Judge(setup, source.info.track).colours);
}

std::string Text(const SetupContent& setup, const ExportSource& source) {
  return ChatText(setup, source.info, SetupCodeOf(setup, source.stored));
}

std::string Code(const SetupContent& setup, const ExportSource& source) {
  return SetupCodeOf(setup, source.stored) + "\n";
}

std::string Json(const SetupContent& setup, const ExportSource& source) {
  std::ostringstream json;
  WriteSetupJson(json, source.file, setup, true);
  return json.str();
}

std::string Csv(const SetupContent& setup, const ExportSource& source) { return SetupCsv(setup, source.info); }

constexpr ExportFormat kFormats[] = {
    {"sheet", TrNoop("ExportFormats", "Setup Sheet"), TrNoop("ExportFormats", "HTML Files (*.html)|*.html"), ".html",
     TrNoop("ExportFormats", "a setup sheet: one HTML page grouped as the window's boxes are,\n"
     "each value with its real value, the colour the window gives it\n"
     "and that verdict in a word; the track (found in FILE's path), the\n"
     "name field, today's date (UTC), the counts of red and dark grey\n"
     "fields, the best lap and latest note of the version's runs (when\n"
     "it was driven) and the comment; it prints from a browser"),
     Sheet},
    {"text", TrNoop("ExportFormats", "Chat Text"), TrNoop("ExportFormats", "Text Files (*.txt)|*.txt"), ".txt",
     TrNoop("ExportFormats", "a few lines for a chat: the track, the name, the name field, the\n"
     "best lap and latest note of a version driven, each parameter that\n"
     "differs from the default setup, in real units, and the comment;\n"
     "last the setup code"),
     Text},
    {"code", TrNoop("ExportFormats", "Setup Code"), TrNoop("ExportFormats", "Text Files (*.txt)|*.txt"), ".txt",
     TrNoop("ExportFormats", "the setup code: one line of letters and digits that carries the\n"
     "33 values, the name field and the comment (import reads it back)"),
     Code},
    {"json", TrNoop("ExportFormats", "JSON"), TrNoop("ExportFormats", "JSON Files (*.json)|*.json"), ".json",
     TrNoop("ExportFormats", "the JSON of dump --json with \"schema\": 1 (import reads it)"), Json},
    {"csv", TrNoop("ExportFormats", "CSV"), TrNoop("ExportFormats", "CSV Files (*.csv)|*.csv"), ".csv",
     TrNoop("ExportFormats", "parameter, stored value, real value; then the track, the name\n"
     "field and the comment"),
     Csv},
};

}  // namespace

std::span<const ExportFormat> ExportFormats() { return kFormats; }

std::string ExportFormatTitle(const ExportFormat& format) { return Tr("ExportFormats", format.title.data()); }

std::string ExportFormatFilter(const ExportFormat& format) { return Tr("ExportFormats", format.filter.data()); }

std::string ExportFormatHelp(const ExportFormat& format) { return Tr("ExportFormats", format.help.data()); }

const ExportFormat* ExportFormatNamed(std::string_view name) {
  for (const ExportFormat& format : kFormats) {
    if (format.name == name) return &format;
  }
  return nullptr;
}

ExportSource ExportSourceOf(const std::string& file, std::string track) {
  // The date part of the program's one UTC time text.
  const std::string now = UtcTimeText(std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
  std::string name = file.empty() ? std::string() : Utf8FromPath(PathFromUtf8(file).filename());
  return {file, {std::move(track), std::move(name), now.substr(0, 10)}, {}};
}

}  // namespace gridvane
