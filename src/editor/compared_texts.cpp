#include "editor/compared_texts.h"

#include <utility>

#include "common/number_text.h"
#include "editor/file_messages.h"
#include "model/field_table.h"
#include "setupfile/setup_file.h"

namespace gridvane {

ComparedTexts TextsOf(std::string file, const SetupContent& setup) {
  ComparedTexts texts;
  texts.file = std::move(file);
  // The texts an open writes into the boxes; a stored value always lies
  // within its field's storage, so the validation after an open keeps them.
  for (int i = 0; i < kFieldCount; ++i) {
    texts.texts[static_cast<std::size_t>(i)] = NumberText(setup.values[static_cast<std::size_t>(i)]);
  }
  texts.memo = setup.comment;
  return texts;
}

Expected<ComparedTexts, Notice> ReadComparedTexts(FileSystem& files, const std::string& path) {
  auto content = OpenFile(files, path);
  if (!content) return Unexpected{OpenFailureNotice(content.error())};
  return TextsOf(path, *content);
}

}  // namespace gridvane
