#include "editor/file_messages.h"

#include <string>

namespace gridvane {

Notice OpenFailureNotice(const FileError&) {
  return Notice{"Error in opening file!", "Open File Error", NoticeIcon::Exclamation};
}

Notice SaveFailureNotice(const FileError& error) {
  switch (error.kind) {
    case FileErrorKind::ExtensionRefused:
      return Notice{"File must end in .ST*  !", "File Extention Error", NoticeIcon::Information};
    case FileErrorKind::NameRefused:
      return Notice{"File name Error!", "No Long File Name Error", NoticeIcon::Information};
    case FileErrorKind::NotASetup:
    case FileErrorKind::NotStorable:
    case FileErrorKind::System:
      break;
  }
  return Notice{"Error in saving file!" + error.description, "Save File Error", NoticeIcon::Exclamation};
}

Notice UnexpectedErrorNotice(std::string_view description) {
  return Notice{"Unexpected error: " + std::string(description), "", NoticeIcon::Exclamation};
}

}  // namespace gridvane
