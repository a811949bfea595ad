#include "garage/garage_messages.h"

#include "common/translation.h"

namespace gridvane {
namespace {

constexpr const char* kGarageTitle = TrNoop("GarageMessages", "Garage");
constexpr const char* kCopyTitle = TrNoop("GarageMessages", "Copy to Tracks");

}  // namespace

Notice GarageFolderNotice(std::string_view folder, std::string_view description) {
  //: %1 is the folder, %2 the system's description of the failure.
  return Notice{Placed(Tr("GarageMessages", "Cannot read the folder %1: %2"), {folder, description}), Tr("GarageMessages", kGarageTitle),
                NoticeIcon::Exclamation};
}

std::string UnlistedFoldersText(std::size_t folders) {
  const int count = static_cast<int>(folders);
  return TrN("GarageMessages", "%n folders could not be read", "%n folder could not be read", count);
}

Notice NotComparableNotice(std::string_view file) {
  return Notice{Placed(Tr("GarageMessages", "%1 could not be read as a setup, so it cannot be compared."), {file}),
                Tr("GarageMessages", "Compare Side by Side"), NoticeIcon::Information};
}

Notice ReplaceCopiesQuestion(const std::vector<std::string>& paths) {
  std::string text = paths.size() == 1 ? Tr("GarageMessages", "This file already exists:\n") : Tr("GarageMessages", "These files already exist:\n");
  for (const std::string& path : paths) {
    text += path;
    text += '\n';
  }
  text += paths.size() == 1 ? Tr("GarageMessages", "Replace it?") : Tr("GarageMessages", "Replace them?");
  return Notice{text, Tr("GarageMessages", kCopyTitle), NoticeIcon::Question, Answer::No};
}

Notice CopiesFailedNotice(const std::vector<TrackCopy>& failed) {
  std::string text = Tr("GarageMessages", "Could not copy the setup to:");
  for (const TrackCopy& copy : failed) {
    text += '\n';
    text += copy.path;
    text += ": ";
    text += copy.message;
  }
  return Notice{text, Tr("GarageMessages", kCopyTitle), NoticeIcon::Exclamation};
}

}  // namespace gridvane
