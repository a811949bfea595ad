#include "cli/compare_command.h"

#include <algorithm>
#include <cstdint>

#include "cli/cli_messages.h"
#include "common/json_text.h"
#include "common/terminal_text.h"
#include "common/translation.h"
#include "common/utf8.h"
#include "editor/file_messages.h"
#include "garage/side_by_side.h"
#include "garage/side_by_side_json.h"
#include "model/field_table.h"
#include "model/field_texts.h"
#include "model/real_value.h"

namespace gridvane::cli {
namespace {

// "A", "B", ... as the columns are called in the text.
std::string Letter(std::size_t column) { return std::string(1, static_cast<char>('A' + column)); }

std::string ValueText(int field, std::int64_t value) {
  const std::string real = ShownRealValue(field, value);
  return std::to_string(value) + (real.empty() ? std::string() : " (" + real + ")");
}

// The letters of the files, the grid of the shown parameters (each value,
// and after each but the first its difference from the first), then what
// the comments do.
void WriteText(const CliContext& context, const SideBySide& grid, bool all) {
  std::ostream& out = context.out;
  const std::size_t columns = grid.ColumnCount();
  for (std::size_t k = 0; k < columns; ++k) out << Letter(k) << ": " << Printable(grid.Names()[k]) << '\n';

  std::vector<std::vector<std::string>> lines;
  std::vector<std::string> header = {Tr("CliOutput", "Parameter")};
  for (std::size_t k = 0; k < columns; ++k) {
    header.push_back(Letter(k));
    if (k > 0) header.push_back(Letter(k) + " - A");
  }
  lines.push_back(header);
  for (const int shown : grid.ShownRows(!all)) {
    if (shown == kCommentRow) continue;
    const SideBySideRow& row = grid.Parameters()[static_cast<std::size_t>(shown)];
    std::vector<std::string> line = {FieldNameText(shown)};
    for (std::size_t k = 0; k < columns; ++k) {
      line.push_back(ValueText(row.field, row.columns[k].otherValue));
      if (k > 0) line.push_back(DifferenceText(row.columns[k]));
    }
    lines.push_back(line);
  }

  if (lines.size() == 1) {
    out << NoParameterDiffersMessage() << '\n';
  } else {
    std::vector<std::size_t> widths(header.size(), 0);
    for (const auto& line : lines) {
      for (std::size_t c = 0; c < line.size(); ++c) widths[c] = std::max(widths[c], Utf8Length(line[c]));
    }
    for (const auto& line : lines) {
      // The parameter's name to the left, the numbers to the right.
      out << "  " << LeftAligned(line[0], widths[0]);
      for (std::size_t c = 1; c < line.size(); ++c)
        out << "  " << RightAligned(line[c], widths[c]);
      out << '\n';
    }
  }

  const SideBySideComment& comment = grid.Comment();
  if (!comment.differs) {
    out << Tr("FileMessages", kCommentsSame) << '\n';
    return;
  }
  std::vector<std::string> differing;
  for (std::size_t k = 1; k < columns; ++k) {
    if (comment.differsFromReference[k]) differing.push_back(Letter(k));
  }
  out << CommentsDifferFromFirstMessage(differing) << '\n';
}

void WriteJson(const CliContext& context, const SideBySide& grid, bool all) {
  std::ostream& out = context.out;
  const std::size_t columns = grid.ColumnCount();
  out << "{\n  \"files\": [";
  for (std::size_t k = 0; k < columns; ++k) out << (k > 0 ? ", " : "") << JsonString(grid.Names()[k]);
  out << "],\n  \"rows\": [";
  bool first = true;
  for (const int shown : grid.ShownRows(!all)) {
    if (shown == kCommentRow) continue;
    out << (first ? "\n" : ",\n") << "    " << SideBySideRowJson(grid.Parameters()[static_cast<std::size_t>(shown)]);
    first = false;
  }
  out << (first ? "],\n" : "\n  ],\n");
  out << "  \"comment\": " << SideBySideCommentJson(grid.Comment()) << "\n}\n";
}

}  // namespace

int RunCompare(const CliContext& context, const std::vector<std::string>& paths, const CompareOptions& options) {
  // Every file is read, so that every unreadable one is reported at once.
  std::vector<SideBySideSetup> setups;
  bool readable = true;
  for (const std::string& path : paths) {
    const auto setup = ReadSetup(context, path);
    if (!setup) {
      readable = false;
      continue;
    }
    setups.push_back(SideBySideSetup{path, StoredValues(setup->values), setup->comment});
  }
  if (!readable) return kExitTrouble;

  const SideBySide grid(setups);
  if (options.json) {
    WriteJson(context, grid, options.all);
  } else {
    WriteText(context, grid, options.all);
  }
  return kExitSuccess;
}

}  // namespace gridvane::cli
