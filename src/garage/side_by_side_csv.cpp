#include "garage/side_by_side_csv.h"

#include "common/csv_field.h"

namespace gridvane {
namespace {

void AddLine(std::string& csv, const std::vector<std::string>& fields) {
  for (std::size_t k = 0; k < fields.size(); ++k) {
    if (k > 0) csv += ',';
    csv += CsvField(fields[k]);
  }
  csv += '\n';
}

}  // namespace

std::string SideBySideCsv(const SideBySide& grid, bool differencesOnly) {
  const std::vector<std::string>& names = grid.Names();
  std::string csv;
  std::vector<std::string> header = {"Parameter"};
  for (std::size_t k = 0; k < names.size(); ++k) {
    header.push_back(names[k]);
    header.push_back(names[k] + " real");
    if (k > 0) header.push_back(names[k] + " - " + names[0]);
  }
  AddLine(csv, header);

  for (const int shown : grid.ShownRows(differencesOnly)) {
    std::vector<std::string> line;
    if (shown == kCommentRow) {
      const SideBySideComment& comment = grid.Comment();
      line.push_back("Comment");
      for (std::size_t k = 0; k < names.size(); ++k) {
        line.push_back(comment.texts[k]);
        line.push_back("");
        if (k > 0) line.push_back(comment.differsFromReference[k] ? "differs" : "same");
      }
    } else {
      const SideBySideRow& row = grid.Parameters()[static_cast<std::size_t>(shown)];
      line.push_back(std::string(kFieldRows[static_cast<std::size_t>(shown)].name));
      for (std::size_t k = 0; k < row.columns.size(); ++k) {
        line.push_back(std::to_string(row.columns[k].otherValue));
        line.push_back(RealValueText(row.field, row.columns[k].otherValue));
        if (k > 0) line.push_back(DifferenceText(row.columns[k]));
      }
    }
    AddLine(csv, line);
  }
  return csv;
}

}  // namespace gridvane
