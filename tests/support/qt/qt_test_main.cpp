#include "support/qt/qt_test_main.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace gridvane::testing {
namespace {

std::map<std::string, std::function<std::unique_ptr<QObject>()>>& Registry() {
  static std::map<std::string, std::function<std::unique_ptr<QObject>()>> registry;
  return registry;
}

}  // namespace

bool RegisterQtTest(const char* name, std::function<std::unique_ptr<QObject>()> make) {
  Registry()[name] = std::move(make);
  return true;
}

int RunQtTests(int argc, char** argv) {
#ifdef _WIN32
  // The offscreen platform reads fonts with FreeType from a folder of its
  // own, by default one inside Qt's prefix; the system's fonts are in the
  // Windows folder's Fonts.
  if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR") && !qEnvironmentVariableIsEmpty("WINDIR")) {
    qputenv("QT_QPA_FONTDIR", qgetenv("WINDIR") + "\\Fonts");
  }
#endif
  QApplication app(argc, argv);
  app.setAttribute(Qt::AA_Use96Dpi, true);
#ifdef _WIN32
  // Where Arial is mapped to Liberation Sans (Wine's prefix for the tests),
  // Windows' own platform follows the mapping; FreeType does not know it.
  if (!QFontDatabase::hasFamily(QStringLiteral("Arial")) &&
      QFontDatabase::hasFamily(QStringLiteral("Liberation Sans"))) {
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  }
#endif
  const auto found = argc > 1 ? Registry().find(argv[1]) : Registry().end();
  if (found == Registry().end()) {
    std::fprintf(stderr, "Usage: %s CLASS [QTEST OPTIONS]\nClasses:\n", argv[0]);
    for (const auto& [name, make] : Registry()) std::fprintf(stderr, "  %s\n", name.c_str());
    return 2;
  }
  // Qt Test sees the program's name and the arguments after the class.
  std::vector<char*> args{argv[0]};
  args.insert(args.end(), argv + 2, argv + argc);
  const std::unique_ptr<QObject> test = found->second();
  return QTest::qExec(test.get(), static_cast<int>(args.size()), args.data());
}

}  // namespace gridvane::testing
