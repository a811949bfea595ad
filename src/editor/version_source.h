#pragma once
// Where a kept version came from.

#include <optional>
#include <string_view>

namespace gridvane {

enum class VersionSource {
  Opened,   // Gridvane opened the file
  Saved,    // Gridvane saved it
  Changed,  // another program rewrote the file Gridvane remembers
  Garage,   // the garage saw its content change
};

// "opened", "saved", "changed", "garage": the store's and the JSON's word.
std::string_view SourceName(VersionSource source);
std::optional<VersionSource> SourceByName(std::string_view name);

}  // namespace gridvane
