#include "garage/side_by_side_json.h"

#include <cmath>
#include <cstddef>

#include "common/json_text.h"
#include "garage/difference_bar.h"
#include "model/field_table.h"
#include "model/real_value.h"

namespace gridvane {
namespace {

// "[a, b, c]" with each element written by `each`.
template <typename Each>
std::string JsonList(std::size_t count, Each each) {
  std::string list = "[";
  for (std::size_t k = 0; k < count; ++k) {
    if (k > 0) list += ", ";
    list += each(k);
  }
  list += ']';
  return list;
}

const char* JsonBool(bool value) { return value ? "true" : "false"; }

// A difference's bar to the thousandth ("0.333"), null where the value is
// the reference's.
std::string BarJson(const ParameterComparison& comparison) {
  if (comparison.difference == 0) return "null";
  return ScaledText(std::llround(DifferenceBar(comparison.field, comparison.difference) * 1000), 3);
}

// The row as SideBySideRowJson writes it, with "bars" at its end when asked.
std::string RowJson(const SideBySideRow& row, bool bars) {
  const std::size_t columns = row.columns.size();
  const int places = kFieldRows[static_cast<std::size_t>(row.field)].decimals;
  std::string json = "{\"field\": " + std::to_string(row.field);
  json += ", \"parameter\": " + JsonString(kFieldRows[static_cast<std::size_t>(row.field)].name);
  json += ", \"values\": ";
  json += JsonList(columns, [&](std::size_t k) { return std::to_string(row.columns[k].otherValue); });
  json += ", \"real\": ";
  json += places > 0 ? JsonList(columns, [&](std::size_t k) { return ScaledText(row.columns[k].otherValue, places); })
                     : std::string("null");
  json += ", \"differences\": ";
  json += JsonList(columns, [&](std::size_t k) { return std::to_string(row.columns[k].difference); });
  json += ", \"real_differences\": ";
  json += places > 0 ? JsonList(columns, [&](std::size_t k) { return ScaledText(row.columns[k].difference, places); })
                     : std::string("null");
  json += ", \"differs\": ";
  json += JsonBool(row.differs);
  if (bars) json += ", \"bars\": " + JsonList(columns, [&](std::size_t k) { return BarJson(row.columns[k]); });
  json += '}';
  return json;
}

}  // namespace

std::string SideBySideRowJson(const SideBySideRow& row) { return RowJson(row, /*bars=*/false); }

std::string SideBySideCommentJson(const SideBySideComment& comment) {
  std::string json = "{\"values\": ";
  json += JsonList(comment.texts.size(), [&](std::size_t k) { return JsonString(comment.texts[k]); });
  json += ", \"differences\": ";
  json += JsonList(comment.differsFromReference.size(),
                   [&](std::size_t k) { return std::string(JsonBool(comment.differsFromReference[k])); });
  json += ", \"differs\": ";
  json += JsonBool(comment.differs);
  json += '}';
  return json;
}

std::string SideBySideJson(const SideBySide& grid, bool differencesOnly) {
  std::string json = "{\"files\": ";
  json += JsonList(grid.ColumnCount(), [&](std::size_t k) { return JsonString(grid.Names()[k]); });
  json += ", \"differences_only\": ";
  json += JsonBool(differencesOnly);
  json += ", \"rows\": ";
  json += JsonList(grid.Parameters().size(), [&](std::size_t k) { return RowJson(grid.Parameters()[k], true); });
  json += ", \"comment\": ";
  json += SideBySideCommentJson(grid.Comment());
  json += '}';
  return json;
}

}  // namespace gridvane
