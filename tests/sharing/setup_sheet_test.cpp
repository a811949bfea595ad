// The printed setup sheet: every verdict readable without colour, no cell
// left empty, the name field, date and counts at the top, every parameter
// once under its part of the car, and only what Qt's rich text lays out.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "common/colour.h"
#include "common/number_text.h"
#include "model/field_table.h"
#include "sharing/setup_text.h"

namespace gridvane {
namespace {

using Colours = std::array<Colour, kFieldCount>;

// The setup a new window shows, with a name field and a comment.
SetupContent DefaultSetup(std::string nameField = std::string("QUAL\0\0\0\0", 8), std::string comment = "tight") {
  SetupContent setup;
  for (std::size_t field = 0; field < kFieldRows.size(); ++field) {
    setup.values[field] = NumberReading(kFieldRows[field].defaultText);
  }
  setup.nameField = std::move(nameField);
  setup.comment = std::move(comment);
  return setup;
}

Colours AllWhite() {
  Colours colours;
  colours.fill(kWhite);
  return colours;
}

const SharedSetupInfo kInfo{"Bristol", "qual.stg", "2024-05-01"};

// The opening tags of the cells (<td ...> and <th ...>) in `text`, each with
// where its content starts. A plain scan: libstdc++'s <regex> makes GCC 12
// warn falsely under the sanitizer build.
std::vector<std::pair<std::string, std::size_t>> CellTags(const std::string& text) {
  std::vector<std::pair<std::string, std::size_t>> tags;
  for (std::size_t at = text.find("<t"); at != std::string::npos; at = text.find("<t", at + 1)) {
    if (at + 3 >= text.size() || (text[at + 2] != 'd' && text[at + 2] != 'h')) continue;
    if (text[at + 3] != '>' && text[at + 3] != ' ') continue;
    const std::size_t close = text.find('>', at);
    if (close == std::string::npos) break;
    tags.emplace_back(text.substr(at, close + 1 - at), close + 1);
  }
  return tags;
}

// The columns a cell's opening tag spans.
int Span(const std::string& tag) {
  const std::size_t at = tag.find("colspan=\"");
  return at == std::string::npos ? 1 : std::stoi(tag.substr(at + 9));
}

// Whether any cell holds nothing but blanks.
bool HasEmptyCell(const std::string& html) {
  for (const auto& [tag, content] : CellTags(html)) {
    const std::size_t next = html.find_first_not_of(" \t\r\n", content);
    if (next != std::string::npos && (html.compare(next, 5, "</td>") == 0 || html.compare(next, 5, "</th>") == 0)) {
      return true;
    }
  }
  return false;
}

// The rows of every table of class `tableClass`, each as the number of
// columns its cells span.
std::vector<int> RowWidths(const std::string& html, const std::string& tableClass) {
  std::vector<int> widths;
  std::size_t at = 0;
  while ((at = html.find("<table class=\"" + tableClass + "\"", at)) != std::string::npos) {
    const std::size_t end = html.find("</table>", at);
    std::size_t row = html.find("<tr>", at);
    while (row < end) {
      const std::size_t rowEnd = html.find("</tr>", row);
      int width = 0;
      for (const auto& [tag, content] : CellTags(html.substr(row, rowEnd - row))) width += Span(tag);
      widths.push_back(width);
      row = html.find("<tr>", rowEnd);
    }
    at = end;
  }
  return widths;
}

TEST(SetupSheet, ShowsEachVerdictInAWordBesideTheValue) {
  struct Case {
    int field;
    Colour colour;
    std::string row;
  };
  const Case cases[] = {
      // The toolkit's default back colour is the page's white; a whole number fills both value cells.
      {0, kDefaultColour,
       "<tr><td>LF Tire</td><td class=\"value\" align=\"right\" colspan=\"2\" style=\"background-color: #FFFFFF\" "
       "title=\"white\">50</td><td class=\"verdict\">ok</td></tr>"},
      {5, kRed,
       "<tr><td>RF Camber</td><td class=\"value\" align=\"right\" style=\"background-color: #FF0000; color: "
       "#FFFFFF\" title=\"red\">-270</td><td class=\"real\" align=\"right\">-2.70</td><td "
       "class=\"verdict\"><b>INVALID</b></td></tr>"},
      {21, kLightGrey,
       "<tr><td>Turbo Boast</td><td class=\"value\" align=\"right\" colspan=\"2\" style=\"background-color: "
       "#C0C0C0\" title=\"light grey\">5</td><td class=\"verdict\">as expected</td></tr>"},
      {32, kDarkGrey,
       "<tr><td>Stagger</td><td class=\"value\" align=\"right\" style=\"background-color: #808080; color: #FFFFFF\" "
       "title=\"dark grey\">1000</td><td class=\"real\" align=\"right\">1.000</td><td "
       "class=\"verdict\"><b>UNEXPECTED</b></td></tr>"},
  };
  for (const Case& c : cases) {
    Colours colours = AllWhite();
    colours[static_cast<std::size_t>(c.field)] = c.colour;
    const std::string html = SetupSheet(DefaultSetup(), kInfo, colours);
    EXPECT_NE(html.find(c.row), std::string::npos) << c.row << "\n" << html;
  }
}

TEST(SetupSheet, ExplainsEachVerdictWordInTheLegend) {
  const std::string html = SetupSheet(DefaultSetup(), kInfo, AllWhite());
  const char* rows[] = {
      "<tr><td class=\"word\" width=\"32%\" style=\"background-color: #FFFFFF\">ok</td><td>white: a valid value"
      "</td></tr>",
      "<tr><td class=\"word\" width=\"32%\" style=\"background-color: #C0C0C0\">as expected</td><td>light grey: "
      "an Indycar setting, ",
      "<tr><td class=\"word\" width=\"32%\" style=\"background-color: #FF0000; color: #FFFFFF\"><b>INVALID</b></td>"
      "<td>red: out of range",
      "<tr><td class=\"word\" width=\"32%\" style=\"background-color: #808080; color: #FFFFFF\"><b>UNEXPECTED</b>"
      "</td><td>dark grey: ",
      // The fields judged against the track, named from the field table.
      "<tr><td colspan=\"2\">Front Spoiler and Stagger are judged against the track.",
  };
  for (const char* row : rows) EXPECT_NE(html.find(row), std::string::npos) << row;
}

TEST(SetupSheet, HeadsThePageWithTheTrackNameFieldDateAndCounts) {
  struct Case {
    std::string name;
    SharedSetupInfo info;
    std::string nameField;
    std::vector<std::pair<int, Colour>> colours;
    std::vector<std::string> parts;
  };
  const Case cases[] = {
      {"a red and two dark grey fields",
       kInfo,
       std::string("QUAL\0\0\0\0", 8),
       {{23, kRed}, {32, kDarkGrey}, {21, kDarkGrey}, {0, kDefaultColour}, {6, kLightGrey}},
       {"<h1>qual.stg</h1>",
        "<tr><td class=\"label\">Track</td><td><b>Bristol</b></td><td class=\"label\">Name field</td><td><b>QUAL</b>"
        "</td><td class=\"label\">Date</td><td><b>2024-05-01</b></td></tr>",
        "<tr><td class=\"label\">INVALID (red)</td><td><b>1</b></td><td class=\"label\">UNEXPECTED (dark grey)</td>"
        "<td colspan=\"3\"><b>2</b></td></tr>"}},
      {"nothing to show: no track, name field, date or comment",
       {"", "", ""},
       std::string(8, '\0'),
       {},
       {"<h1>Setup</h1>", "<td class=\"label\">Track</td><td><b>none</b></td>",
        "<td class=\"label\">Name field</td><td><b>none</b></td>", "<td class=\"label\">Date</td><td><b>none</b></td>",
        "<td class=\"label\">INVALID (red)</td><td><b>0</b></td>",
        "<td class=\"label\">UNEXPECTED (dark grey)</td><td colspan=\"3\"><b>0</b></td>"}},
      {"text that is markup is shown, not obeyed",
       {"<Bristol>", "a&b.stg", "2024-05-01"},
       std::string("<A&B>\0\0\0", 8),
       {},
       {"<h1>a&amp;b.stg</h1>", "<td><b>&lt;Bristol&gt;</b></td>", "<td><b>&lt;A&amp;B&gt;</b></td>"}},
  };
  for (const Case& c : cases) {
    Colours colours = AllWhite();
    for (const auto& [field, colour] : c.colours) colours[static_cast<std::size_t>(field)] = colour;
    const std::string html = SetupSheet(DefaultSetup(c.nameField), c.info, colours);
    for (const std::string& part : c.parts) EXPECT_NE(html.find(part), std::string::npos) << c.name << ": " << part;
  }
}

TEST(SetupSheet, LeavesNoCellEmptyAndEveryRowOfATableAsWideAsItsOthers) {
  Colours mixed = AllWhite();
  mixed[5] = kRed;
  mixed[6] = kLightGrey;
  mixed[32] = kDarkGrey;
  const std::string sheets[] = {
      SetupSheet(DefaultSetup(), kInfo, mixed),
      SetupSheet(DefaultSetup(std::string(8, '\0'), ""), {"", "", ""}, AllWhite()),
  };
  for (const std::string& html : sheets) {
    EXPECT_FALSE(HasEmptyCell(html)) << html;
    EXPECT_EQ(RowWidths(html, "info"), std::vector<int>(2, 6));
    EXPECT_EQ(RowWidths(html, "legend"), std::vector<int>(6, 2));
    const std::vector<int> fieldRows = RowWidths(html, "fields");
    EXPECT_EQ(fieldRows, std::vector<int>(fieldRows.size(), 4));
    // A heading row in each of the two columns, a caption per part, a row per field.
    EXPECT_GE(fieldRows.size(), static_cast<std::size_t>(2 + kFieldCount));
  }
}

// A version driven: its best lap and the latest note (on one line, shown
// not obeyed) under the counts, in a row as wide as theirs; the chat text
// tells them after the name field. Without a note, no line for one.
TEST(SetupSheet, TellsTheBestLapAndTheLatestNoteOfTheVersion) {
  const struct {
    SharedRunInfo run;
    std::string sheetRow;
    std::string chatLines;
  } cases[] = {
      {{"1:02.345", "loose <off>\r\nin 4"},
       "<tr><td class=\"label\">Best lap</td><td><b>1:02.345</b></td><td class=\"label\">Run note</td>"
       "<td colspan=\"3\">loose &lt;off&gt;  in 4</td></tr>\n</table>",
       "Best lap: 1:02.345\nRun note: loose <off>  in 4\n"},
      {{"15.201", ""}, "<tr><td class=\"label\">Best lap</td><td colspan=\"5\"><b>15.201</b></td></tr>\n</table>",
       "Best lap: 15.201\n"},
  };
  for (const auto& c : cases) {
    SharedSetupInfo info = kInfo;
    info.run = c.run;
    const std::string html = SetupSheet(DefaultSetup(), info, AllWhite());
    EXPECT_NE(html.find(c.sheetRow), std::string::npos) << html;
    EXPECT_FALSE(HasEmptyCell(html));
    EXPECT_EQ(RowWidths(html, "info"), std::vector<int>(3, 6));
    EXPECT_EQ(html.find("Run note") != std::string::npos, !c.run.note.empty());

    const std::string text = ChatText(DefaultSetup(), info, "GV1CODE");
    EXPECT_NE(text.find("Name field: QUAL\n" + c.chatLines + "Every parameter"), std::string::npos) << text;
    EXPECT_EQ(text.find("Run note") != std::string::npos, !c.run.note.empty());
    // The run's lines never push the code off the last line.
    EXPECT_TRUE(text.ends_with("\nSetup code: GV1CODE\n")) << text;
  }
  EXPECT_EQ(SetupSheet(DefaultSetup(), kInfo, AllWhite()).find("Best lap"), std::string::npos);
  EXPECT_EQ(ChatText(DefaultSetup(), kInfo, "GV1CODE").find("Best lap"), std::string::npos);
}

TEST(SetupSheet, ListsEveryParameterOnceUnderItsPartInTwoColumns) {
  const std::string html = SetupSheet(DefaultSetup(), kInfo, AllWhite());
  std::size_t columns = 0;
  for (std::size_t at = 0; (at = html.find("<table class=\"fields\"", at)) != std::string::npos; ++at) ++columns;
  EXPECT_EQ(columns, 2u);
  for (const FieldRow& row : kFieldRows) {
    const std::string name = "<tr><td>" + std::string(row.name) + "</td>";
    const std::size_t at = html.find(name);
    ASSERT_NE(at, std::string::npos) << row.name;
    EXPECT_EQ(html.find(name, at + 1), std::string::npos) << row.name << " shown twice";
    // The nearest caption above the field's row is its part's.
    const std::size_t caption = html.rfind("<th class=\"part\"", at);
    ASSERT_NE(caption, std::string::npos) << row.name;
    const std::size_t text = html.find('>', caption) + 1;
    EXPECT_EQ(html.substr(text, html.find('<', text) - text), std::string(row.group)) << row.name;
  }
  // The parts in the order the window's field table first names them.
  EXPECT_LT(html.find(">Tires</th>"), html.find(">Camber</th>"));
  EXPECT_LT(html.find(">Tire Compound</th>"), html.find(">Stagger</th>"));
}

TEST(SetupSheet, KeepsToTheLayoutQtRichTextPrints) {
  const std::string html = SetupSheet(DefaultSetup(), kInfo, AllWhite());
  for (const char* unsupported : {"flex", "grid", "float", "<div", "<section", "inline-block"}) {
    EXPECT_EQ(html.find(unsupported), std::string::npos) << unsupported;
  }
  EXPECT_NE(html.find("<pre class=\"comment\">tight</pre>"), std::string::npos);
}

}  // namespace
}  // namespace gridvane
