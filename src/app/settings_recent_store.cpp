/*
 * Stores the recent paths as one string list under a single settings key, turned into Qt text and
 * back.
 */
#include "app/settings_recent_store.h"

#include <QStringList>

#include "app/app_settings.h"
#include "app/path_text.h"

namespace gridvane {
namespace {

constexpr const char* kRecentKey = "recent/files";

}  // namespace

std::vector<std::string> SettingsRecentStore::Load() const {
  std::vector<std::string> paths;
  // A key not yet written reads as an empty list.
  for (const QString& path : Settings()->value(QString::fromLatin1(kRecentKey)).toStringList()) {
    paths.push_back(CorePath(path));
  }
  return paths;
}

void SettingsRecentStore::Keep(const std::vector<std::string>& paths) {
  QStringList kept;
  for (const std::string& path : paths) kept << QtPath(path);
  // Replaces the whole stored list; nothing is merged with the old one.
  Settings()->setValue(QString::fromLatin1(kRecentKey), kept);
}

}  // namespace gridvane
