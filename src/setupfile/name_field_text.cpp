#include "setupfile/name_field_text.h"

#include "common/latin1.h"

namespace gridvane {

std::string NameFieldText(std::string_view nameField) {
  std::size_t end = nameField.size();
  while (end > 0 && nameField[end - 1] == '\0') --end;
  return Latin1ToUtf8(nameField.substr(0, end));
}

}  // namespace gridvane
