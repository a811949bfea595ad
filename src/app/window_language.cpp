#include "app/window_language.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "app/app_messages.h"
#include "app/app_settings.h"
#include "app/qt_text.h"
#include "app/qt_toolkit.h"
#include "app/setup_window.h"
#include "language/catalogues.h"
#include "language/language_choice.h"
#include "language/languages.h"

namespace gridvane {
namespace {

constexpr const char* kLanguageKey = "language";
// What the menu keeps for English: a choice of its own, unlike the system's.
constexpr const char* kEnglishCode = "en";

}  // namespace

QString LanguageSetting() { return Settings()->value(QString::fromLatin1(kLanguageKey)).toString(); }

void KeepLanguageSetting(const QString& code) {
  const auto settings = Settings();
  if (code.isEmpty()) {
    settings->remove(QString::fromLatin1(kLanguageKey));
  } else {
    settings->setValue(QString::fromLatin1(kLanguageKey), code);
  }
}

void UseWindowLanguage() { UseLanguage(ChosenLanguage(PreferredLanguages(LanguageSetting())), true); }

void SetupWindow::BuildLanguageMenu() {
  QMenu* menu = menuBar()->addMenu(AppText(kLanguageMenu));
  menu->setObjectName(QStringLiteral("mnuLanguage"));
  auto* choices = new QActionGroup(menu);
  const QString chosen = LanguageSetting();
  auto choice = [&](const QString& code, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QStringLiteral("mnuLanguage_") + (code.isEmpty() ? QStringLiteral("system") : code));
    action->setCheckable(true);
    action->setChecked(code == chosen);
    choices->addAction(action);
    connect(action, &QAction::triggered, this, [this, code] {
      if (code == LanguageSetting()) return;
      KeepLanguageSetting(code);
      toolkit_.ShowMessage(Notice{AppText(kLanguageNextStart).toStdString(), AppText(kLanguageTitle).toStdString(),
                                  NoticeIcon::Information});
    });
  };
  choice({}, AppText(kSystemLanguageItem));
  menu->addSeparator();
  // Each language by its own name, so that whoever reads it finds theirs.
  choice(QString::fromLatin1(kEnglishCode), QStringLiteral("English"));
  for (const Language& language : kLanguages) {
    choice(QtText(language.code), QtText(language.name));
  }
}

}  // namespace gridvane
