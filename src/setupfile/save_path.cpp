#include "setupfile/save_path.h"

#include "common/text_case.h"
#include "setupfile/file_layout.h"

namespace gridvane {

Expected<std::string, Notice> SaveNameField(std::string_view path) {
  const std::string tail = AsciiUpper(path.size() > 13 ? path.substr(path.size() - 13) : path);
  // Characters 10 to 12 of the tail: a tail shorter than 12 never passes.
  if (tail.size() < 12 || tail.compare(9, 3, ".ST") != 0) {
    return Unexpected{Notice{"File must end in .ST*  !", "File Extention Error", NoticeIcon::Information}};
  }
  const std::size_t separator = tail.find_first_of("\\/");
  if (separator == std::string::npos) {
    return Unexpected{Notice{"File name Error!", "No Long File Name Error", NoticeIcon::Information}};
  }
  // The last 13 - p characters, p being the separator's 1-based position:
  // for a full 13-character tail, everything after the separator.
  const std::size_t keep = 13 - (separator + 1);
  std::string name = keep < tail.size() ? tail.substr(tail.size() - keep) : tail;
  // A longer name runs into the zero block, which is written over it.
  name.resize(kNameLength, '\0');
  return name;
}

}  // namespace gridvane
