#include "language/catalogues.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "common/translation.h"

namespace gridvane {
namespace {

// Kept for the rest of the process: the core's translation reads it from
// any thread, which a QTranslator allows once it is loaded.
QTranslator* gridvaneCatalogue = nullptr;
QString languageInUse;

std::string TranslateWithCatalogue(const char* context, const char* source, const char* disambiguation, int n) {
  return gridvaneCatalogue->translate(context, source, disambiguation, n).toStdString();
}

bool LoadFirst(QTranslator& translator, const QString& file, const QStringList& folders) {
  for (const QString& folder : folders) {
    if (!folder.isEmpty() && translator.load(file, folder)) return true;
  }
  return false;
}

}  // namespace

bool UseLanguage(const QString& language, bool withQt) {
  if (language.isEmpty() || gridvaneCatalogue != nullptr) return false;
  const QString ownFolder = qEnvironmentVariable("GRIDVANE_TRANSLATIONS");
  auto* catalogue = new QTranslator;
  if (!LoadFirst(*catalogue, QStringLiteral("gridvane_") + language,
                 {ownFolder, QStringLiteral(":/translations")})) {
    delete catalogue;
    return false;
  }
  gridvaneCatalogue = catalogue;
  languageInUse = language;
  InstallTranslation(&TranslateWithCatalogue, QLocale(language).decimalPoint().toStdString());
  if (withQt) {
    QCoreApplication::installTranslator(catalogue);
    // Linux has Qt's catalogues in Qt's folder; the Windows programs carry them.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (LoadFirst(*qt, QStringLiteral("qtbase_") + language,
                  {QLibraryInfo::path(QLibraryInfo::TranslationsPath), QStringLiteral(":/translations")})) {
      QCoreApplication::installTranslator(qt);
    } else {
      delete qt;
    }
  }
  return true;
}

QString LanguageInUse() { return languageInUse; }

}  // namespace gridvane
