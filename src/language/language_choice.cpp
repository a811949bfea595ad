#include "language/language_choice.h"

#include <QLocale>
#include <QRegularExpression>

#include "language/languages.h"

namespace gridvane {
namespace {

// "pt-BR", "pt_BR.UTF-8" and "pt_BR@euro" all as "pt_BR".
QString Normalised(QString name) {
  name.replace(u'-', u'_');
  const qsizetype end = name.indexOf(QRegularExpression(QStringLiteral("[.@]")));
  return end < 0 ? name : name.left(end);
}

bool IsEnglish(const QString& name) {
  return name.isEmpty() || name == u"C" || name == u"POSIX" || name == u"en" || name.startsWith(u"en_");
}

QString Code(std::string_view code) { return QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size())); }

}  // namespace

QString ChosenLanguage(const QStringList& preferred) {
  for (qsizetype k = 0; k < preferred.size(); ++k) {
    const QString name = Normalised(preferred[k].trimmed());
    if (IsEnglish(name)) return {};
    const QString language = name.section(u'_', 0, 0);
    for (const Language& known : kLanguages) {
      const QString code = Code(known.code);
      if (name == code || language == code.section(u'_', 0, 0)) return code;
    }
    // A test language, or a catalogue a translator is trying out.
    if (k == 0 && QLocale(name).language() == QLocale::C && name != u"C") return name;
  }
  return {};
}

QStringList PreferredLanguages(const QString& chosenInSettings) {
  const QString forced = qEnvironmentVariable("GRIDVANE_LANGUAGE");
  if (!forced.isEmpty()) return {forced};
  if (!chosenInSettings.isEmpty()) return {chosenInSettings};
#ifndef Q_OS_WIN
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const QString value = qEnvironmentVariable(variable);
    if (value.isEmpty()) continue;
    if (value == u"C" || value.startsWith(u"C.") || value == u"POSIX") return {QStringLiteral("C")};
    break;
  }
#endif
  return QLocale::system().uiLanguages();
}

}  // namespace gridvane
