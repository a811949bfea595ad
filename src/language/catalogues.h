#pragma once
// Loads the catalogues of a language and installs them: Gridvane's own for
// the core's texts (common/translation.h) and, in the window, for its own
// tr() texts beside Qt's (qtbase_<code>.qm: the file dialog, the standard
// buttons). Gridvane's catalogues are built into the programs
// (":/translations"); a folder named by GRIDVANE_TRANSLATIONS is looked in
// first, so that a translator can try a catalogue without building.

#include <QString>

namespace gridvane {

// Loads and installs the catalogues of `language` (a code of kLanguages, or
// a test language's name) for the rest of the process; `withQt` also
// installs them, and Qt's own, into the application for tr() (there must be
// a QCoreApplication). English, or a language with no catalogue, installs
// nothing: every text stays its English source. True when Gridvane's
// catalogue was found. Called once, at start, before any other thread.
bool UseLanguage(const QString& language, bool withQt);

// The language UseLanguage installed; empty for English.
QString LanguageInUse();

}  // namespace gridvane
