#include "sharing/setup_text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "common/colour_name.h"
#include "common/comment_lines.h"
#include "common/csv_field.h"
#include "common/number_text.h"
#include "common/translation.h"
#include "model/real_value.h"
#include "setupfile/name_field_text.h"
#include "sharing/sharing_messages.h"

namespace gridvane {
namespace {

std::int64_t StoredValue(const SetupContent& setup, int field) {
  return static_cast<std::int64_t>(setup.values[static_cast<std::size_t>(field)]);
}

const FieldRow& Row(int field) { return kFieldRows[static_cast<std::size_t>(field)]; }

std::string RealOf(std::int64_t value, int field) { return ScaledText(value, Row(field).decimals); }

// The sheet's and the chat's texts are for people: in the language, its
// decimal point in the real values; the CSV's are for programs.
std::string ShownRealOf(std::int64_t value, int field) { return ShownNumber(RealOf(value, field)); }

std::string NameOf(int field) { return Tr("FieldNames", Row(field).name); }

std::string ShownColourName(Colour colour) { return Tr("ColourNames", ColourName(colour)); }

std::string HtmlEscaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// The colour a box shows: the toolkit's default is the page's white.
Colour Shown(Colour colour) { return colour == kDefaultColour ? kWhite : colour; }

// The box's back colour as CSS.
std::string CssColour(Colour colour) {
  colour = Shown(colour);
  char css[8];
  std::snprintf(css, sizeof css, "#%02X%02X%02X", colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
  return css;
}

// A red or dark grey box shows white text in the window.
bool DarkBack(Colour colour) { return colour == kRed || colour == kDarkGrey; }

// The back colour, and white text on a dark one, as a style attribute.
std::string BoxStyle(Colour colour) {
  return " style=\"background-color: " + CssColour(colour) + (DarkBack(colour) ? "; color: #FFFFFF" : "") + "\"";
}

// What each colour says, in a word that survives a black-and-white printer
// (red and dark grey print alike), and the legend's explanation of it.
struct Verdict {
  Colour colour;
  std::string_view word;
  bool wrong;  // red or dark grey: printed bold
  std::string_view meaning;
};

constexpr Verdict kVerdicts[] = {
    {kWhite, TrNoop("SetupSheet", "ok"), false, TrNoop("SetupSheet", "a valid value")},
    {kLightGrey, TrNoop("SetupSheet", "as expected"), false,
     TrNoop("SetupSheet", "an Indycar setting, unknown or stagger as the game expects it")},
    {kRed, TrNoop("SetupSheet", "INVALID"), true,
     TrNoop("SetupSheet", "out of range, off its step, or not the track's spoiler")},
    {kDarkGrey, TrNoop("SetupSheet", "UNEXPECTED"), true,
     TrNoop("SetupSheet", "an Indycar setting, unknown or stagger the game does not expect")},
};

// The verdict of a box's colour; nothing for a colour the window never gives.
const Verdict* VerdictOf(Colour colour) {
  for (const Verdict& verdict : kVerdicts) {
    if (verdict.colour == Shown(colour)) return &verdict;
  }
  return nullptr;
}

// The verdict word for a box's colour, bold when it says the value is wrong.
std::string VerdictHtml(Colour colour) {
  const Verdict* verdict = VerdictOf(colour);
  if (!verdict) return ShownColourName(colour);
  const std::string word = HtmlEscaped(Tr("SetupSheet", verdict->word));
  return verdict->wrong ? "<b>" + word + "</b>" : word;
}

// A captioned area of the window and its fields, in field order.
struct SheetGroup {
  std::string_view caption;
  std::vector<int> fields;
};

// The captioned areas in the order the field table first names them.
std::vector<SheetGroup> Groups() {
  std::vector<SheetGroup> groups;
  for (int field = 0; field < kFieldCount; ++field) {
    SheetGroup* found = nullptr;
    for (SheetGroup& group : groups) {
      if (group.caption == Row(field).group) found = &group;
    }
    if (!found) found = &groups.emplace_back(SheetGroup{Row(field).group, {}});
    found->fields.push_back(field);
  }
  return groups;
}

// Where the groups split into the sheet's two columns: the first group of
// the right one, chosen so that the taller column (a line per field and per
// caption) is as short as it can be, the left one taller on a tie.
std::size_t ColumnSplit(const std::vector<SheetGroup>& groups) {
  std::size_t total = 0;
  for (const SheetGroup& group : groups) total += group.fields.size() + 1;
  std::size_t best = 1;
  std::size_t bestHeight = total;
  std::size_t left = 0;
  for (std::size_t split = 1; split < groups.size(); ++split) {
    left += groups[split - 1].fields.size() + 1;
    const std::size_t height = std::max(left, total - left);
    if (height <= bestHeight) {
      best = split;
      bestHeight = height;
    }
  }
  return best;
}

// One column of the sheet: the groups [first, last) as one table, a caption
// row before each group's fields. A whole-number value fills the value and
// the real value's cells, so that no cell stands empty.
std::string ColumnTable(const SetupContent& setup, const std::array<Colour, kFieldCount>& colours,
                        const std::vector<SheetGroup>& groups, std::size_t first, std::size_t last) {
  std::string html =
      "<table class=\"fields\" width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n"
      "<tr><th align=\"left\">" +
      HtmlEscaped(Tr("SetupSheet", "Parameter")) + "</th><th colspan=\"2\">" + HtmlEscaped(Tr("SetupSheet", "Value")) +
      "</th><th align=\"left\">" + HtmlEscaped(Tr("SetupSheet", "Verdict")) + "</th></tr>\n";
  for (std::size_t index = first; index < last; ++index) {
    html += "<tr><th class=\"part\" colspan=\"4\" align=\"left\">" +
            HtmlEscaped(Tr("FieldGroups", groups[index].caption)) + "</th></tr>\n";
    for (const int field : groups[index].fields) {
      const Colour colour = colours[static_cast<std::size_t>(field)];
      const std::int64_t value = StoredValue(setup, field);
      const bool scaled = Row(field).decimals > 0;
      html += "<tr><td>" + HtmlEscaped(NameOf(field)) + "</td><td class=\"value\" align=\"right\"" +
              (scaled ? "" : " colspan=\"2\"") + BoxStyle(colour) + " title=\"" +
              HtmlEscaped(ShownColourName(Shown(colour))) + "\">" + std::to_string(value) + "</td>";
      if (scaled) html += "<td class=\"real\" align=\"right\">" + ShownRealOf(value, field) + "</td>";
      html += "<td class=\"verdict\">" + VerdictHtml(colour) + "</td></tr>\n";
    }
  }
  return html + "</table>\n";
}

// How many boxes show `colour`.
int CountOf(const std::array<Colour, kFieldCount>& colours, Colour colour) {
  int count = 0;
  for (const Colour shown : colours) count += Shown(shown) == colour ? 1 : 0;
  return count;
}

// "INVALID (red)": a count's label at the top of the sheet.
std::string CountLabel(Colour colour) {
  //: A verdict word and its colour's name: "INVALID (red)".
  return HtmlEscaped(
      Placed(Tr("SetupSheet", "%1 (%2)"), {Tr("SetupSheet", VerdictOf(colour)->word), ShownColourName(colour)}));
}

// An empty text as people read it in a sheet or a chat: "none".
std::string OrNone(std::string text) { return text.empty() ? Tr("SetupSheet", "none") : text; }

// A note as one line: its line breaks as blanks.
std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return text;
}

// The sheet's line of the version's run: its best lap, and the note when
// there is one; nothing without a run.
std::string RunRow(const SharedRunInfo& run) {
  if (run.bestLap.empty()) return {};
  std::string html = "<tr><td class=\"label\">" + HtmlEscaped(Tr("SetupSheet", "Best lap")) + "</td><td" + std::string(run.note.empty() ? " colspan=\"5\"" : "") +
                     "><b>" + HtmlEscaped(run.bestLap) + "</b></td>";
  if (!run.note.empty()) {
    html += "<td class=\"label\">" + HtmlEscaped(Tr("SetupSheet", "Run note")) + "</td><td colspan=\"3\">" + HtmlEscaped(OneLine(run.note)) + "</td>";
  }
  return html + "</tr>\n";
}

// The fields judged against the track, as "Front Spoiler and Stagger".
std::string TrackCheckedNames() {
  std::vector<std::string> names;
  for (int field = 0; field < kFieldCount; ++field) {
    if (IsTrackChecked(Row(field).rule)) names.push_back(HtmlEscaped(NameOf(field)));
  }
  std::string text;
  for (std::size_t index = 0; index + 1 < names.size(); ++index) text += (index > 0 ? ", " : "") + names[index];
  if (names.size() < 2) return names.empty() ? text : names.front();
  //: The last two names of a list: "Front Spoiler" and "Stagger".
  return Placed(Tr("SetupSheet", "%1 and %2"), {text, names.back()});
}

// What each verdict word means, and which fields the track judges.
std::string Legend() {
  std::string html =
      "<table class=\"legend\" width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n"
      "<tr><th class=\"part\" colspan=\"2\" align=\"left\">" +
      HtmlEscaped(Tr("SetupSheet", "Verdicts")) + "</th></tr>\n";
  for (const Verdict& verdict : kVerdicts) {
    html += "<tr><td class=\"word\" width=\"32%\"" + BoxStyle(verdict.colour) + ">" + VerdictHtml(verdict.colour) +
            "</td><td>" +
            HtmlEscaped(Placed(Tr("SetupSheet", "%1: %2"),
                               {ShownColourName(verdict.colour), Tr("SetupSheet", verdict.meaning)})) +
            "</td></tr>\n";
  }
  //: %1 is the names of the fields judged against the track: "Front Spoiler and Stagger".
  const std::string note = Tr("SetupSheet",
                              "%1 are judged against the track. A value stored in hundredths or thousandths has its "
                              "real value beside it.");
  return html + "<tr><td colspan=\"2\">" + Placed(HtmlEscaped(note), {TrackCheckedNames()}) + "</td></tr>\n</table>\n";
}

// Sizes in points and a table layout, which Qt's rich text reads as a
// browser does; the print rules are for browsers, which leave out back
// colours unless told.
constexpr const char* kSheetStyle = R"(<style>
body { font-family: "Liberation Sans", Arial, sans-serif; font-size: 11pt; color: #000000; background-color: #FFFFFF; }
h1 { font-size: 18pt; margin-top: 0; margin-bottom: 4px; }
h2 { font-size: 13pt; margin-top: 10px; margin-bottom: 4px; }
table { border-collapse: collapse; }
table.info td, table.fields td, table.fields th, table.legend td, table.legend th { border: 1px solid #808080; padding: 3px 6px; }
table.info td.label { font-size: 9pt; }
table.fields th.part, table.legend th.part { font-size: 12pt; padding-top: 5px; }
table.layout, table.legend { margin-top: 10px; }
table.legend td { font-size: 9pt; }
td.word { white-space: nowrap; }
td.value, td.real { text-align: right; }
td.layout { vertical-align: top; }
pre.comment { font-family: "Liberation Mono", "Courier New", monospace; font-size: 11pt; white-space: pre-wrap; margin-top: 0; }
@page { margin: 12mm; }
@media print {
  body { margin: 0; }
  td, th { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
}
</style>
)";

}  // namespace

std::string ChatText(const SetupContent& setup, const SharedSetupInfo& info, std::string_view code) {
  std::string text = Placed(Tr("SetupSheet", "Track: %1"), {OrNone(info.track)}) + "\n";
  text += Placed(Tr("SetupSheet", "Setup: %1"), {info.name}) + "\n";
  text += Placed(Tr("SetupSheet", "Name field: %1"), {OrNone(NameFieldText(setup.nameField))}) + "\n";
  if (!info.run.bestLap.empty()) {
    text += Placed(Tr("SetupSheet", "Best lap: %1"), {info.run.bestLap}) + "\n";
    if (!info.run.note.empty()) text += Placed(Tr("SetupSheet", "Run note: %1"), {OneLine(info.run.note)}) + "\n";
  }
  bool anyChange = false;
  for (int field = 0; field < kFieldCount; ++field) {
    const std::int64_t value = StoredValue(setup, field);
    const auto fallback = static_cast<std::int64_t>(NumberReading(Row(field).defaultText));
    if (value == fallback) continue;
    anyChange = true;
    //: A parameter's name, its real value and the default setup's: "RF Camber -2.50 (default -2.70)".
    text += Placed(Tr("SetupSheet", "%1 %2 (default %3)"),
                   {NameOf(field), ShownRealOf(value, field), ShownRealOf(fallback, field)}) +
            "\n";
  }
  if (!anyChange) text += Tr("SetupSheet", "Every parameter as in the default setup") + "\n";
  // The comment comes after the values, its lines unmarked: only the code line follows it.
  text += Placed(Tr("SetupSheet", "Comment: %1"), {OrNone(CommentShown(setup.comment))});
  if (text.back() != '\n') text += '\n';
  // The code closes the message: a reader takes a message's last code.
  text += Placed(Tr("SetupSheet", "Setup code: %1"), {code}) + "\n";
  return text;
}

std::string SetupCsv(const SetupContent& setup, const SharedSetupInfo& info) {
  const auto line = [](std::string_view first, std::string_view second, std::string_view third) {
    return CsvField(first) + "," + CsvField(second) + "," + CsvField(third) + "\n";
  };
  std::string csv = line("parameter", "stored value", "real value");
  for (int field = 0; field < kFieldCount; ++field) {
    const std::int64_t value = StoredValue(setup, field);
    csv += line(Row(field).name, std::to_string(value), RealOf(value, field));
  }
  // Three fields on every line, as a spreadsheet expects; these have no real value.
  csv += line("track", info.track, "");
  csv += line("name field", NameFieldText(setup.nameField), "");
  csv += line("comment", CommentShown(setup.comment), "");
  return csv;
}

std::string SetupSheet(const SetupContent& setup, const SharedSetupInfo& info,
                       const std::array<Colour, kFieldCount>& colours) {
  const std::string title = info.name.empty() ? Tr("SetupSheet", "Setup") : info.name;
  //: The code of this catalogue's language as a web page names it: "de", "pt-BR".
  const std::string language = Tr("SetupSheet", "en");
  //: The sheet's title: the setup's name, then what the page is.
  const std::string pageTitle = Placed(Tr("SetupSheet", "%1 - setup sheet"), {title});
  std::string html = "<!DOCTYPE html>\n<html lang=\"" + HtmlEscaped(language) +
                     "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + HtmlEscaped(pageTitle) + "</title>\n" +
                     kSheetStyle + "</head>\n<body>\n";
  html += "<h1>" + HtmlEscaped(title) + "</h1>\n";

  html += "<table class=\"info\" width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n";
  html += "<tr><td class=\"label\">" + HtmlEscaped(Tr("SetupSheet", "Track")) + "</td><td><b>" +
          HtmlEscaped(OrNone(info.track)) + "</b></td><td class=\"label\">" +
          HtmlEscaped(Tr("SetupSheet", "Name field")) + "</td><td><b>" +
          HtmlEscaped(OrNone(NameFieldText(setup.nameField))) + "</b></td><td class=\"label\">" +
          HtmlEscaped(Tr("SetupSheet", "Date")) + "</td><td><b>" + HtmlEscaped(OrNone(info.date)) + "</b></td></tr>\n";
  html += "<tr><td class=\"label\">" + CountLabel(kRed) + "</td><td><b>" + std::to_string(CountOf(colours, kRed)) +
          "</b></td><td class=\"label\">" + CountLabel(kDarkGrey) + "</td><td colspan=\"3\"><b>" +
          std::to_string(CountOf(colours, kDarkGrey)) + "</b></td></tr>\n" + RunRow(info.run) + "</table>\n";

  // The legend goes under the right column, which the split leaves the
  // shorter one, so that the page holds the comment too.
  const std::vector<SheetGroup> groups = Groups();
  const std::size_t split = ColumnSplit(groups);
  html += "<table class=\"layout\" width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">\n";
  html += "<tr><td class=\"layout\" width=\"50%\" valign=\"top\" style=\"padding-right: 6px\">\n" +
          ColumnTable(setup, colours, groups, 0, split) +
          "</td><td class=\"layout\" width=\"50%\" valign=\"top\" style=\"padding-left: 6px\">\n" +
          ColumnTable(setup, colours, groups, split, groups.size()) + Legend() + "</td></tr>\n</table>\n";

  html += "<h2>" + HtmlEscaped(Tr("SetupSheet", "Comment")) + "</h2>\n<pre class=\"comment\">" +
          HtmlEscaped(OrNone(CommentShown(setup.comment))) + "</pre>\n</body>\n</html>\n";
  return html;
}

}  // namespace gridvane
