#pragma once
// The program's settings: the system's own place for them (the registry on
// Windows, a file in the user's configuration folder elsewhere). A test
// makes ini files the default format and moves them with QSettings::setPath.

#include <QSettings>
#include <memory>

namespace gridvane {

std::unique_ptr<QSettings> Settings();

}  // namespace gridvane
