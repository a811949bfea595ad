#include "garage/row_order.h"

#include <algorithm>
#include <charconv>

#include "common/text_case.h"
#include "common/utf8.h"
#include "model/catalogue.h"

namespace gridvane {
namespace {

// The character that starts at text[pos] as people read it (a byte that is
// not part of UTF-8 taken as its Latin-1 character, as PathCharacters
// does), upper-cased where Latin-1 has an upper case, so that "élan" finds
// and sorts with "ÉLAN"; and the bytes it takes.
struct FoldedCharacter {
  char32_t code;
  std::size_t length;
};

FoldedCharacter FoldedAt(std::string_view text, std::size_t pos) {
  const Utf8Character character = DecodeUtf8(text, pos);
  return {Latin1Upper(character.code), character.length};
}

std::u32string Folded(std::string_view text) {
  std::u32string characters;
  for (std::size_t pos = 0; pos < text.size();) {
    const FoldedCharacter character = FoldedAt(text, pos);
    characters.push_back(character.code);
    pos += character.length;
  }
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

// Paths ignoring case, character by character without a copy (sorting
// calls it for every pair it looks at); two that differ only in case, byte
// by byte, so that no two paths tie.
int ComparedPaths(std::string_view a, std::string_view b) {
  // The bytes both begin with are the same characters in both, up to the
  // last one below 0x80 among them (such a byte is a character of its own,
  // never part of another): the characters are compared from there. Paths
  // of one folder share most of their bytes.
  const std::size_t both = std::min(a.size(), b.size());
  std::size_t start = static_cast<std::size_t>(std::mismatch(a.begin(), a.begin() + both, b.begin()).first - a.begin());
  while (start > 0 && static_cast<unsigned char>(a[start - 1]) >= 0x80) --start;
  std::size_t i = start;
  std::size_t j = start;
  while (i < a.size() && j < b.size()) {
    const FoldedCharacter x = FoldedAt(a, i);
    const FoldedCharacter y = FoldedAt(b, j);
    if (x.code != y.code) return Compared(x.code, y.code);
    i += x.length;
    j += y.length;
  }
  const int byLength = Compared(i < a.size(), j < b.size());  // the one that ended first is first
  return byLength != 0 ? byLength : Compared(a, b);
}

int CompareBy(const GarageRow& a, const GarageRow& b, SortColumn sort) {
  switch (sort.column) {
    case RowColumn::File: return ComparedPaths(a.file, b.file);
    case RowColumn::Track: return Compared(kCatalogue.TrackName(a.track), kCatalogue.TrackName(b.track));
    case RowColumn::NameField: return Compared(a.nameField, b.nameField);
    case RowColumn::Comment: return Compared(a.comment, b.comment);
    case RowColumn::Size: return Compared(a.size, b.size);
    case RowColumn::Modified: return Compared(a.modified, b.modified);
    case RowColumn::Red: return Compared(a.red, b.red);
    case RowColumn::DarkGrey: return Compared(a.darkGrey, b.darkGrey);
    case RowColumn::Error: {
      const int message = Compared(a.error, b.error);  // no error sorts first
      return message != 0 ? message : Compared(a.reason.text, b.reason.text);
    }
    case RowColumn::Field: {
      const auto k = static_cast<std::size_t>(sort.field);
      return Compared(a.values[k], b.values[k]);
    }
  }
  return 0;
}

// The columns whose values come from inside the file: a row that could not
// be read holds only zeros and empty texts there.
bool ReadFromTheFile(RowColumn column) {
  switch (column) {
    case RowColumn::NameField:
    case RowColumn::Comment:
    case RowColumn::Red:
    case RowColumn::DarkGrey:
    case RowColumn::Field: return true;
    case RowColumn::File:
    case RowColumn::Track:
    case RowColumn::Size:
    case RowColumn::Modified:
    case RowColumn::Error: break;
  }
  return false;
}

bool Matches(const GarageRow& row, const std::optional<int>& track, const std::u32string& foldedText) {
  if (track && row.track != *track) return false;
  return foldedText.empty() || Contains(row.file, foldedText) || Contains(row.nameField, foldedText) ||
         Contains(row.wholeComment, foldedText);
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

bool RowBefore(const GarageRow& a, const GarageRow& b, SortColumn sort, bool descending) {
  if (ReadFromTheFile(sort.column) && a.error.has_value() != b.error.has_value()) return !a.error;
  const int order = CompareBy(a, b, sort);
  if (order != 0) return descending ? order > 0 : order < 0;
  return ComparedPaths(a.file, b.file) < 0;
}

std::vector<std::size_t> ShownRows(const std::vector<GarageRow>& rows, const RowFilter& filter, SortColumn sort,
                                   bool descending) {
  std::vector<std::size_t> shown;
  const std::u32string needle = Folded(filter.text);
  for (std::size_t k = 0; k < rows.size(); ++k) {
    if (Matches(rows[k], filter.track, needle)) shown.push_back(k);
  }
  std::sort(shown.begin(), shown.end(),
            [&](std::size_t a, std::size_t b) { return RowBefore(rows[a], rows[b], sort, descending); });
  return shown;
}

}  // namespace gridvane
