#pragma once
// Paths between Qt and the core, one way each: the core takes paths as the
// bytes the system names files with (on Windows, UTF-8, which its file
// layer turns into the system's UTF-16).

#include <QString>

#include <string>

namespace gridvane {

std::string CorePath(const QString& path);
QString QtPath(const std::string& path);

}  // namespace gridvane
