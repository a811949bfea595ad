#pragma once
// The window's language: the one chosen in its Language menu (kept in the
// settings), else the system's; GRIDVANE_LANGUAGE overrides both. A choice
// takes effect when the program next starts.

#include <QString>

namespace gridvane {

// The language code the Language menu last chose, empty for the system's.
QString LanguageSetting();
void KeepLanguageSetting(const QString& code);

// Installs the catalogues of the window's language, Qt's own among them:
// once, after the QApplication is made and before any window.
void UseWindowLanguage();

}  // namespace gridvane
