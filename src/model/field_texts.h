#pragma once
// A field's texts as people read them, in the installed language: its
// label in the part label, its group's caption, its short name in lists,
// summaries and sheets. The field table keeps them in English for what
// programs read (command-line arguments, JSON keys, CSV).

#include <string>

#include "common/translation.h"
#include "model/field_table.h"

namespace gridvane {

inline std::string FieldLabelText(int field) {
  return Tr("FieldLabels", kFieldRows[static_cast<std::size_t>(field)].label.data());
}
inline std::string FieldGroupText(int field) {
  return Tr("FieldGroups", kFieldRows[static_cast<std::size_t>(field)].group.data());
}
inline std::string FieldNameText(int field) {
  return Tr("FieldNames", kFieldRows[static_cast<std::size_t>(field)].name.data());
}

}  // namespace gridvane
