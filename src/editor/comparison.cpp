#include "editor/comparison.h"

#include <cmath>
#include <cstdint>

#include "common/number_text.h"
#include "editor/file_messages.h"
#include "model/field_table.h"
#include "model/real_value.h"
#include "setupfile/setup_file.h"

namespace gridvane {
namespace {

const FieldRow& Row(int field) {
  return kFieldRows.at(field < 0 ? kFieldRows.size() : static_cast<std::size_t>(field));
}

// Field box texts are digits with an optional leading "-", so their values
// are whole; anything past 64 bits cannot come from a box and counts as 0.
std::int64_t WholeValue(std::string_view text) {
  const double value = NumberReading(text);
  if (!std::isfinite(value) || std::fabs(value) >= 9.2e18) return 0;
  return static_cast<std::int64_t>(value);
}

}  // namespace

Expected<ComparedSetup, Notice> ReadComparedSetup(FileSystem& files, const std::string& path) {
  auto content = OpenFile(files, path);
  if (!content) return Unexpected{OpenFailureNotice(content.error())};
  ComparedSetup setup;
  setup.file = path;
  // The texts an open writes into the boxes; a stored value always lies
  // within its field's storage, so the validation after an open keeps them.
  for (int i = 0; i < kFieldCount; ++i) {
    setup.texts[static_cast<std::size_t>(i)] = NumberText(content->values[static_cast<std::size_t>(i)]);
  }
  setup.memo = content->comment;
  return setup;
}

FieldDifference DifferenceOf(int field, std::string_view thisText, std::string_view otherText) {
  const FieldRow& row = Row(field);
  const std::int64_t difference = WholeValue(thisText) - WholeValue(otherText);
  const int places = row.decimals;
  FieldDifference result;
  result.parameter = std::string(row.name);
  result.difference = SignedScaledText(difference, 0);
  if (places > 0) result.realDifference = SignedScaledText(difference, places);
  return result;
}

std::string RealText(int field, std::string_view text) {
  const int places = Row(field).decimals;
  return places > 0 ? ScaledText(WholeValue(text), places) : std::string();
}

}  // namespace gridvane
