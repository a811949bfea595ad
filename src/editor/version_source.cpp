#include "editor/version_source.h"

namespace gridvane {

std::string_view SourceName(VersionSource source) {
  switch (source) {
    case VersionSource::Opened: return "opened";
    case VersionSource::Saved: return "saved";
    case VersionSource::Changed: return "changed";
    case VersionSource::Garage: return "garage";
  }
  return "";
}

std::optional<VersionSource> SourceByName(std::string_view name) {
  for (const auto source :
       {VersionSource::Opened, VersionSource::Saved, VersionSource::Changed, VersionSource::Garage}) {
    if (SourceName(source) == name) return source;
  }
  return std::nullopt;
}

}  // namespace gridvane
