#include "garage/row_order.h"

#include <algorithm>
#include <charconv>

#include "common/latin1.h"
#include "common/text_case.h"
#include "model/catalogue.h"

namespace gridvane {
namespace {

// Characters as people read them (a path that is not UTF-8 taken byte by
// byte as Latin-1), upper-cased where Latin-1 has an upper case, so that
// "élan" finds "ÉLAN".
std::u32string Folded(std::string_view text) {
  std::u32string characters = PathCharacters(text);
  for (char32_t& c : characters) c = Latin1Upper(c);
  return characters;
}

bool Contains(std::string_view text, const std::u32string& foldedNeedle) {
  return Folded(text).find(foldedNeedle) != std::u32string::npos;
}

// -1, 0 or 1 as a is before, with or after b in the column.
template <class T>
int Compared(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

int CompareBy(const GarageRow& a, const GarageRow& b, SortColumn sort) {
  switch (sort.column) {
    case RowColumn::File: return Compared(a.file, b.file);
    case RowColumn::Track: return Compared(kCatalogue.TrackName(a.track), kCatalogue.TrackName(b.track));
    case RowColumn::NameField: return Compared(a.nameField, b.nameField);
    case RowColumn::Comment: return Compared(a.comment, b.comment);
    case RowColumn::Size: return Compared(a.size, b.size);
    case RowColumn::Modified: return Compared(a.modified, b.modified);
    case RowColumn::Red: return Compared(a.red, b.red);
    case RowColumn::DarkGrey: return Compared(a.darkGrey, b.darkGrey);
    case RowColumn::Error: return Compared(a.error, b.error);  // no error sorts first
    case RowColumn::Field: {
      const auto k = static_cast<std::size_t>(sort.field);
      return Compared(a.values[k], b.values[k]);
    }
  }
  return 0;
}

bool Matches(const GarageRow& row, const std::optional<int>& track, const std::u32string& foldedText) {
  if (track && row.track != *track) return false;
  return foldedText.empty() || Contains(row.file, foldedText) || Contains(row.nameField, foldedText) ||
         Contains(row.comment, foldedText);
}

}  // namespace

std::optional<SortColumn> SortColumnByKey(std::string_view key) {
  static constexpr struct {
    std::string_view key;
    RowColumn column;
  } kKeys[] = {
      {"file", RowColumn::File},       {"track", RowColumn::Track},        {"name_field", RowColumn::NameField},
      {"comment", RowColumn::Comment}, {"size", RowColumn::Size},          {"modified", RowColumn::Modified},
      {"red", RowColumn::Red},         {"dark_grey", RowColumn::DarkGrey}, {"error", RowColumn::Error},
  };
  for (const auto& k : kKeys) {
    if (k.key == key) return SortColumn{k.column, 0};
  }
  int field = -1;
  const auto [end, failure] = std::from_chars(key.data(), key.data() + key.size(), field);
  if (failure != std::errc() || end != key.data() + key.size() || field < 0 || field >= kFieldCount) {
    return std::nullopt;
  }
  return SortColumn{RowColumn::Field, field};
}

bool RowShown(const GarageRow& row, const RowFilter& filter) { return Matches(row, filter.track, Folded(filter.text)); }

std::vector<std::size_t> ShownRows(const std::vector<GarageRow>& rows, const RowFilter& filter, SortColumn sort,
                                   bool descending) {
  std::vector<std::size_t> shown;
  const std::u32string needle = Folded(filter.text);
  for (std::size_t k = 0; k < rows.size(); ++k) {
    if (Matches(rows[k], filter.track, needle)) shown.push_back(k);
  }
  std::sort(shown.begin(), shown.end(), [&](std::size_t a, std::size_t b) {
    const int order = CompareBy(rows[a], rows[b], sort);
    if (order != 0) return descending ? order > 0 : order < 0;
    return rows[a].file < rows[b].file;
  });
  return shown;
}

}  // namespace gridvane
