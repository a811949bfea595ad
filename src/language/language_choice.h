#pragma once
// Which language the program speaks: GRIDVANE_LANGUAGE when it is set,
// then the one chosen in the window's settings, then the system's
// (QLocale's user interface languages: on Linux LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG; on Windows the user's display language).

#include <QString>
#include <QStringList>

namespace gridvane {

// The first of `preferred` ("de-DE", "pt_BR.UTF-8", "fr") that Gridvane
// speaks, as its code in kLanguages; empty for English, which is what an
// English, "C" or "POSIX" entry before any of them gives, and a list of
// languages none of which Gridvane speaks. Any Portuguese is "pt_BR". A
// name that is no language code, such as a test language's "pseudo", is
// taken as it is when it comes first.
QString ChosenLanguage(const QStringList& preferred);

// The languages the person prefers, in order: GRIDVANE_LANGUAGE alone when
// it is set, else `chosenInSettings` alone when it is not empty, else the
// system's. A messages locale of "C" or "POSIX" means English, whatever
// LANGUAGE says (as gettext reads them).
QStringList PreferredLanguages(const QString& chosenInSettings = {});

}  // namespace gridvane
