#include "sharing/setup_text.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "common/colour_name.h"
#include "common/comment_lines.h"
#include "common/csv_field.h"
#include "common/number_text.h"
#include "model/real_value.h"

namespace gridvane {
namespace {

std::int64_t StoredValue(const SetupContent& setup, int field) {
  return static_cast<std::int64_t>(setup.values[static_cast<std::size_t>(field)]);
}

const FieldRow& Row(int field) { return kFieldRows[static_cast<std::size_t>(field)]; }

std::string RealOf(std::int64_t value, int field) { return ScaledText(value, Row(field).decimals); }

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

// The box's back colour as CSS; the toolkit's default is the page's white.
std::string CssColour(Colour colour) {
  if (colour == kDefaultColour) colour = kWhite;
  char css[8];
  std::snprintf(css, sizeof css, "#%02X%02X%02X", colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
  return css;
}

// A red or dark grey box shows white text in the window.
bool DarkBack(Colour colour) { return colour == kRed || colour == kDarkGrey; }

// The captioned areas in the order the field table first names them.
std::vector<std::string_view> Groups() {
  std::vector<std::string_view> groups;
  for (const FieldRow& row : kFieldRows) {
    bool seen = false;
    for (const auto group : groups) seen = seen || group == row.group;
    if (!seen) groups.push_back(row.group);
  }
  return groups;
}

constexpr const char* kSheetStyle = R"(<style>
body { font-family: "Liberation Sans", Arial, sans-serif; margin: 1.5em; color: #000; background: #FFF; }
h1 { font-size: 1.4em; margin: 0 0 0.2em 0; }
p.track { margin: 0 0 1em 0; }
div.groups { display: flex; flex-wrap: wrap; gap: 0.8em; }
section { border: 1px solid #666; padding: 0.3em 0.6em; break-inside: avoid; }
h2 { font-size: 1em; margin: 0 0 0.3em 0; }
table { border-collapse: collapse; }
td { padding: 0.1em 0.5em; border: 1px solid #BBB; }
td.value, td.real { text-align: right; font-variant-numeric: tabular-nums; }
span.key { display: inline-block; border: 1px solid #666; padding: 0 0.4em; margin-right: 0.4em; }
pre.comment { white-space: pre-wrap; border: 1px solid #666; padding: 0.4em; }
@media print {
  body { margin: 0; }
  td, span.key { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
}
</style>
)";

}  // namespace

std::string ChatText(const SetupContent& setup, const SharedSetupInfo& info) {
  std::string text = "Track: " + (info.track.empty() ? std::string("none") : info.track) + "\n";
  text += "Setup: " + info.name + "\n";
  bool anyChange = false;
  for (int field = 0; field < kFieldCount; ++field) {
    const std::int64_t value = StoredValue(setup, field);
    const auto fallback = static_cast<std::int64_t>(NumberReading(Row(field).defaultText));
    if (value == fallback) continue;
    anyChange = true;
    text += std::string(Row(field).name) + " " + RealOf(value, field) + " (default " + RealOf(fallback, field) + ")\n";
  }
  if (!anyChange) text += "Every parameter as in the default setup\n";
  return text;
}

std::string SetupCsv(const SetupContent& setup) {
  std::string csv = "parameter,stored value,real value\n";
  for (int field = 0; field < kFieldCount; ++field) {
    const std::int64_t value = StoredValue(setup, field);
    csv += CsvField(Row(field).name) + "," + CsvField(std::to_string(value)) + "," + CsvField(RealOf(value, field)) +
           "\n";
  }
  return csv;
}

std::string SetupSheet(const SetupContent& setup, const SharedSetupInfo& info,
                       const std::array<Colour, kFieldCount>& colours) {
  const std::string title = info.name.empty() ? std::string("Setup") : info.name;
  std::string html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                     HtmlEscaped(title) + " - setup sheet</title>\n" + kSheetStyle + "</head>\n<body>\n";
  html += "<h1>" + HtmlEscaped(title) +
          "</h1>\n<p class=\"track\">Track: " + HtmlEscaped(info.track.empty() ? std::string("none") : info.track) +
          "</p>\n<div class=\"groups\">\n";
  for (const std::string_view group : Groups()) {
    html += "<section>\n<h2>" + HtmlEscaped(group) + "</h2>\n<table>\n";
    for (int field = 0; field < kFieldCount; ++field) {
      if (Row(field).group != group) continue;
      const Colour colour = colours[static_cast<std::size_t>(field)];
      const std::int64_t value = StoredValue(setup, field);
      std::string style = "background: " + CssColour(colour);
      if (DarkBack(colour)) style += "; color: #FFF";
      html += "<tr><td>" + HtmlEscaped(Row(field).name) + "</td><td class=\"value\" style=\"" + style + "\" title=\"" +
              ColourName(colour == kDefaultColour ? kWhite : colour) + "\">" + std::to_string(value) +
              "</td><td class=\"real\">" + (Row(field).decimals > 0 ? RealOf(value, field) : std::string()) +
              "</td></tr>\n";
    }
    html += "</table>\n</section>\n";
  }
  html += "</div>\n<p>";
  for (const Colour colour : {kWhite, kLightGrey, kRed, kDarkGrey}) {
    html += "<span class=\"key\" style=\"background: " + CssColour(colour) + (DarkBack(colour) ? "; color: #FFF" : "") +
            "\">" + ColourName(colour) + "</span>";
  }
  html += "white and light grey are good, red and dark grey are not</p>\n";
  const std::string comment = CommentShown(setup.comment);
  html += "<h2>Comment</h2>\n<pre class=\"comment\">" + (comment.empty() ? std::string("none") : HtmlEscaped(comment)) +
          "</pre>\n</body>\n</html>\n";
  return html;
}

}  // namespace gridvane
