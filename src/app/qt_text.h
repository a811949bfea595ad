#pragma once
// The core's texts (UTF-8) as Qt's, one way: what the window shows of the
// window state, the field table and the messages.

#include <QString>
#include <string_view>

namespace gridvane {

inline QString QtText(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace gridvane
