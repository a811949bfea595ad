#include "editor/version_source.h"

#include "common/translation.h"

namespace gridvane {

std::string_view SourceName(VersionSource source) {
  switch (source) {
    case VersionSource::Opened: return TrNoop("VersionSources", "opened");
    case VersionSource::Saved: return TrNoop("VersionSources", "saved");
    case VersionSource::Changed: return TrNoop("VersionSources", "changed");
    case VersionSource::Garage: return TrNoop("VersionSources", "garage");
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
