#include "garage/garage_messages.h"

namespace gridvane {
namespace {

constexpr const char* kGarageTitle = "Garage";
constexpr const char* kCopyTitle = "Copy to Tracks";

}  // namespace

Notice GarageFolderNotice(std::string_view folder, std::string_view description) {
  std::string text = "Cannot read the folder ";
  text += folder;
  text += ": ";
  text += description;
  return Notice{text, kGarageTitle, NoticeIcon::Exclamation};
}

std::string UnlistedFoldersText(std::size_t folders) {
  return std::to_string(folders) + (folders == 1 ? " folder could not be read" : " folders could not be read");
}

Notice NotComparableNotice(std::string_view file) {
  std::string text(file);
  text += " could not be read as a setup, so it cannot be compared.";
  return Notice{text, "Compare Side by Side", NoticeIcon::Information};
}

Notice ReplaceCopiesQuestion(const std::vector<std::string>& paths) {
  std::string text = paths.size() == 1 ? "This file already exists:\n" : "These files already exist:\n";
  for (const std::string& path : paths) {
    text += path;
    text += '\n';
  }
  text += paths.size() == 1 ? "Replace it?" : "Replace them?";
  return Notice{text, kCopyTitle, NoticeIcon::Question, Answer::No};
}

Notice CopiesFailedNotice(const std::vector<TrackCopy>& failed) {
  std::string text = "Could not copy the setup to:";
  for (const TrackCopy& copy : failed) {
    text += '\n';
    text += copy.path;
    text += ": ";
    text += copy.message;
  }
  return Notice{text, kCopyTitle, NoticeIcon::Exclamation};
}

}  // namespace gridvane
