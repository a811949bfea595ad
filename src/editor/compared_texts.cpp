#include "editor/compared_texts.h"

#include "common/number_text.h"
#include "editor/file_messages.h"
#include "model/field_table.h"
#include "setupfile/setup_file.h"

namespace gridvane {

Expected<ComparedTexts, Notice> ReadComparedTexts(FileSystem& files, const std::string& path) {
  auto content = OpenFile(files, path);
  if (!content) return Unexpected{OpenFailureNotice(content.error())};
  ComparedTexts setup;
  setup.file = path;
  // The texts an open writes into the boxes; a stored value always lies
  // within its field's storage, so the validation after an open keeps them.
  for (int i = 0; i < kFieldCount; ++i) {
    setup.texts[static_cast<std::size_t>(i)] = NumberText(content->values[static_cast<std::size_t>(i)]);
  }
  setup.memo = content->comment;
  return setup;
}

}  // namespace gridvane
