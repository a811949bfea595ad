// Every text shows whole in its place, in every language and at 100% and
// 200%: the main window is laid out at fixed places made for English
// captions, so a longer translation is cut at its label's edge. Each
// language and scale runs in a process of its own (a catalogue is installed
// once a process, and QT_SCALE_FACTOR is read when the application is
// made), which builds every window and measures each caption, button,
// group title, menu and column header against its widget.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <memory>

#include "app/app_messages.h"
#include "app/differences_window.h"
#include "app/field_box.h"
#include "app/garage_copy_dialog.h"
#include "app/garage_window.h"
#include "app/history_window.h"
#include "app/look.h"
#include "app/qt_file_dialog.h"
#include "app/setup_window.h"
#include "app/side_by_side_window.h"
#include "common/number_text.h"
#include "garage/side_by_side.h"
#include "history_desk.h"
#include "language/catalogues.h"
#include "language/languages.h"
#include "support/qt/qt_test_main.h"

using namespace gridvane;
using namespace gridvane::testing;

namespace {

// The child's language ("en" for English) and scale ("1" or "2"); unset in
// the test's own process.
constexpr const char* kLanguageVariable = "GRIDVANE_FIT_LANGUAGE";
constexpr const char* kScaleVariable = "GRIDVANE_FIT_SCALE";
// Each text found cut is a line of the child's output, after this.
constexpr const char* kCutMark = "cut: ";

// Reaches the header's own measure of a section's contents (its text, the
// sort indicator, the style's margins), which Qt keeps protected.
struct HeaderMeasure : QHeaderView {
  using QHeaderView::sectionSizeFromContents;
};

QString Describe(const QWidget& widget) {
  const QString name = widget.objectName().isEmpty() ? QStringLiteral("(unnamed)") : widget.objectName();
  return QStringLiteral("%1 (%2)").arg(name, QString::fromLatin1(widget.metaObject()->className()));
}

QString Size(const QSize& size) { return QStringLiteral("%1x%2").arg(size.width()).arg(size.height()); }

// Measures the texts of a window against the widgets that show them, and
// keeps one line for each that does not fit.
class Measurer {
 public:
  // `data` are texts that are the user's, not the program's (a path).
  void Window(QWidget& window, const QStringList& data = {}) {
    data_ = data;
    window_ =
        window.objectName().isEmpty() ? QString::fromLatin1(window.metaObject()->className()) : window.objectName();
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
      // Menus are measured as menus, whether open or not.
      if (auto* menu = qobject_cast<QMenu*>(widget)) {
        Menu(*menu);
        continue;
      }
      if (!widget->isVisibleTo(&window) && widget != &window) continue;
      Widget(*widget);
    }
  }

  // One label alone, as the part label is measured for each field.
  void Label(QLabel& label, const QString& window) {
    window_ = window;
    LabelText(label);
  }

  // The current texts of a combo box with a fixed list (the file dialog's
  // file types).
  void ComboItems(QComboBox& combo, const QString& window) {
    window_ = window;
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    const QRect field =
        combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    const QFontMetrics metrics(combo.font());
    for (int i = 0; i < combo.count(); ++i) {
      const int needs = metrics.horizontalAdvance(combo.itemText(i));
      if (needs > field.width()) {
        Cut(combo, combo.itemText(i), QStringLiteral("needs %1 px, has %2").arg(needs).arg(field.width()));
      }
    }
  }

  const QStringList& Cuts() const { return cuts_; }

 private:
  void Widget(QWidget& widget) {
    if (auto* label = qobject_cast<QLabel*>(&widget)) LabelText(*label);
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) ButtonText(*button);
    if (auto* group = qobject_cast<QGroupBox*>(&widget)) GroupTitle(*group);
    if (auto* bar = qobject_cast<QMenuBar*>(&widget)) MenuTitles(*bar);
    if (auto* header = qobject_cast<QHeaderView*>(&widget)) Headers(*header);
    if (auto* table = qobject_cast<QTableView*>(&widget)) Cells(*table);
  }

  void Cut(const QWidget& widget, const QString& text, const QString& why) {
    if (data_.contains(text)) return;
    cuts_ << QStringLiteral("%1/%2 \"%3\" %4").arg(window_, Describe(widget), text, why);
  }

  // A label lays its text out in its contents less its margin and indent,
  // wrapped between words when it wraps; a word wider than the room, or
  // lines more than its height holds, are cut at its edge.
  void LabelText(QLabel& label) {
    const QString text = label.text();
    if (text.isEmpty()) return;
    QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    const QFontMetrics metrics(label.font());
    int indent = label.indent();
    if (indent < 0) indent = label.frameWidth() > 0 ? metrics.horizontalAdvance(u'x') / 2 : 0;
    const Qt::Alignment align = label.alignment();
    if (align & Qt::AlignLeft) room.setLeft(room.left() + indent);
    if (align & Qt::AlignRight) room.setRight(room.right() - indent);
    if (align & Qt::AlignTop) room.setTop(room.top() + indent);
    if (align & Qt::AlignBottom) room.setBottom(room.bottom() - indent);

    const bool rich =
        label.textFormat() == Qt::RichText || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    QSize needs;
    if (rich) {
      QTextDocument document;
      document.setDocumentMargin(0);
      document.setDefaultFont(label.font());
      document.setHtml(text);
      if (label.wordWrap()) document.setTextWidth(room.width());
      needs = QSize(qCeil(document.idealWidth()), qCeil(document.size().height()));
    } else if (align & Qt::AlignTop) {
      needs = InkFromTop(label, room.width());
    } else {
      int flags = static_cast<int>(align);
      if (label.wordWrap()) flags |= Qt::TextWordWrap;
      if (label.buddy()) flags |= Qt::TextShowMnemonic;
      needs = metrics.boundingRect(room, flags, text).size();
    }
    if (needs.width() > room.width() || needs.height() > room.height()) {
      Cut(label, text, QStringLiteral("needs %1 px, has %2").arg(Size(needs), Size(room.size())));
    }
  }

  // The room a label's text takes from its top, laid out as the label
  // lays it out: its widest line, and down to the lowest ink of its last
  // line. A line without descenders shows whole when only the room below
  // its baseline is cut, as the two-line English captions are designed.
  static QSize InkFromTop(const QLabel& label, int width) {
    QString text = label.text();
    if (label.buddy()) text = WithoutMnemonic(text);
    const QFontMetricsF metrics(label.font());
    QTextLayout layout(text, label.font());
    QTextOption option;
    option.setWrapMode(label.wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal widest = 0;
    qreal top = 0;
    qreal lowest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      line.setPosition(QPointF(0, top));
      widest = std::max(widest, line.naturalTextWidth());
      const QString shown = text.mid(line.textStart(), line.textLength()).trimmed();
      lowest = top + line.ascent() + std::max<qreal>(0, metrics.tightBoundingRect(shown).bottom());
      top += line.height();
    }
    layout.endLayout();
    return {qCeil(widest), qCeil(lowest)};
  }

  // A label's text as it shows with a buddy: "&&" is an "&", a lone "&"
  // marks the next letter.
  static QString WithoutMnemonic(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
      if (text[i] == u'&' && i + 1 < text.size()) ++i;
      shown += text[i];
    }
    return shown;
  }

  // A push button needs its text, its icon and the style's margins; the
  // style's wish for a wider button than that is no cut.
  void ButtonText(QAbstractButton& button) {
    const QString text = button.text();
    if (text.isEmpty()) return;
    if (auto* tool = qobject_cast<QToolButton*>(&button); tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly) {
      return;
    }
    if (button.sizeHint().width() <= button.width()) return;
    int needs = button.sizeHint().width();
    if (auto* push = qobject_cast<QPushButton*>(&button)) {
      const QStyle& style = *push->style();
      needs = QFontMetrics(push->font()).size(Qt::TextShowMnemonic, text).width() +
              style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, push) +
              2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, push);
      if (!push->icon().isNull()) needs += push->iconSize().width() + 4;
      if (push->menu()) needs += style.pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, push);
    }
    if (needs > button.width()) {
      Cut(button, text, QStringLiteral("needs %1 px wide, has %2").arg(needs).arg(button.width()));
    }
  }

  void GroupTitle(QGroupBox& group) {
    if (group.title().isEmpty()) return;
    if (group.minimumSizeHint().width() > group.width()) {
      Cut(group, group.title(),
          QStringLiteral("needs %1 px wide, has %2").arg(group.minimumSizeHint().width()).arg(group.width()));
    }
  }

  // A menu longer than the screen is wide cannot show its items whole.
  void Menu(QMenu& menu) {
    const QScreen* screen = menu.screen() ? menu.screen() : QGuiApplication::primaryScreen();
    const int room = screen->availableGeometry().width();
    const int needs = menu.sizeHint().width();
    if (needs > room) {
      const QString title = menu.title().isEmpty() ? menu.objectName() : menu.title();
      Cut(menu, title, QStringLiteral("is %1 px wide, the screen %2").arg(needs).arg(room));
    }
  }

  // A menu bar puts the titles it has no room for behind an extension
  // button: each title must stand whole on the bar.
  void MenuTitles(QMenuBar& bar) {
    for (QAction* action : bar.actions()) {
      if (!action->isVisible() || action->isSeparator()) continue;
      const QRect place = bar.actionGeometry(action);
      if (place.isEmpty() || place.right() >= bar.width()) {
        Cut(bar, action->text(), QStringLiteral("has no room on the %1 px bar").arg(bar.width()));
      }
    }
  }

  // Each shown column's header against its section, at the window's first size.
  void Headers(QHeaderView& header) {
    if (header.orientation() != Qt::Horizontal || !header.model()) return;
    const auto measure = &HeaderMeasure::sectionSizeFromContents;
    for (int column = 0; column < header.count(); ++column) {
      if (header.isSectionHidden(column)) continue;
      const int needs = (header.*measure)(column).width();
      const int has = header.sectionSize(column);
      if (needs > has) {
        Cut(header, header.model()->headerData(column, Qt::Horizontal).toString(),
            QStringLiteral("needs %1 px wide, has %2").arg(needs).arg(has));
      }
    }
  }

  // Each cell of a table against its column, but in a column that takes
  // the room left (the Garage's comments), whose cells are elided by design.
  void Cells(QTableView& table) {
    const QAbstractItemModel* model = table.model();
    const QHeaderView& header = *table.horizontalHeader();
    if (!model) return;
    for (int row = 0; row < model->rowCount(); ++row) {
      for (int column = 0; column < model->columnCount(); ++column) {
        if (header.isSectionHidden(column) || header.sectionResizeMode(column) == QHeaderView::Stretch ||
            (header.stretchLastSection() && header.visualIndex(column) == header.count() - 1)) {
          continue;
        }
        const QModelIndex cell = model->index(row, column);
        const int needs = table.sizeHintForIndex(cell).width();
        const int has = header.sectionSize(column);
        if (needs > has) {
          Cut(table, cell.data().toString(), QStringLiteral("needs %1 px wide, has %2").arg(needs).arg(has));
        }
      }
    }
  }

  QString window_;
  QStringList data_;
  QStringList cuts_;
};

// The values the window opens with: a setup every rule passes but the track's.
std::array<double, kFieldCount> DefaultValues() {
  std::array<double, kFieldCount> values{};
  for (std::size_t k = 0; k < values.size(); ++k) values[k] = NumberReading(kFieldRows[k].defaultText);
  return values;
}

// Runs `open`, which shows a modal dialog and waits for it, measures the
// dialog with `measure` once it is shown, and closes it.
void MeasureModal(const std::function<void()>& open, const std::function<void(QDialog&)>& measure) {
  bool measured = false;
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    poll.stop();
    measure(*dialog);
    measured = true;
    dialog->done(QDialog::Rejected);
  });
  poll.start();
  open();
  QVERIFY2(measured, "the dialog was never shown");
}

// A screen as wide as a small laptop's at either scale, for the menus.
QString ScreenConfiguration(const QTemporaryDir& folder, int scale) {
  const QString path = folder.filePath(QStringLiteral("screen.json"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write(QStringLiteral(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": %1, "height": %2,
                                           "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                 .arg(1280 * scale)
                 .arg(800 * scale)
                 .toUtf8());
  return path;
}

}  // namespace

class TextFitTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void everyTextFitsInEveryLanguageAtBothScales_data();
  void everyTextFitsInEveryLanguageAtBothScales();
  // The work of one language at one scale, in the child process.
  void measureEveryWindow();

 private:
  std::unique_ptr<QTemporaryDir> settings_;
};

void TextFitTest::initTestCase() {
  ApplyLook();
  QStandardPaths::setTestModeEnabled(true);
  settings_ = std::make_unique<QTemporaryDir>();
  QVERIFY(settings_->isValid());
  // Never the user's own settings (on Windows, the registry).
  QSettings::setDefaultFormat(QSettings::IniFormat);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_->path());
}

void TextFitTest::everyTextFitsInEveryLanguageAtBothScales_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<int>("scale");
  QStringList languages{QStringLiteral("en")};
  for (const Language& language : kLanguages) {
    languages << QString::fromUtf8(language.code.data(), static_cast<qsizetype>(language.code.size()));
  }
  for (const QString& language : languages) {
    for (const int scale : {1, 2}) {
      QTest::addRow("%s at %d%%", qPrintable(language), scale * 100) << language << scale;
    }
  }
}

void TextFitTest::everyTextFitsInEveryLanguageAtBothScales() {
  QFETCH(QString, language);
  QFETCH(int, scale);
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(kLanguageVariable), language);
  environment.insert(QString::fromLatin1(kScaleVariable), QString::number(scale));
  environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
  // The built-in catalogues, not a translator's folder.
  environment.remove(QStringLiteral("GRIDVANE_TRANSLATIONS"));
  environment.remove(QStringLiteral("GRIDVANE_LANGUAGE"));
  QProcess child;
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  // The screen's file named from the child's own folder: the platform's
  // options are split at ":", which a Windows path holds after its drive.
  if (ScreenConfiguration(folder, scale).isEmpty()) QFAIL("the screen's file cannot be written");
  child.setWorkingDirectory(folder.path());
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("TextFitTest"), QStringLiteral("measureEveryWindow"), QStringLiteral("-platform"),
               QStringLiteral("offscreen:configfile=screen.json")});
  QVERIFY2(child.waitForFinished(240000), "the measuring process did not finish");
  const QString output = QString::fromUtf8(child.readAll());
  QStringList cuts;
  for (const QString& line : output.split(u'\n')) {
    if (line.startsWith(QLatin1String(kCutMark))) cuts << line.mid(qsizetype(qstrlen(kCutMark)));
  }
  const QString where = QStringLiteral("%1 at %2%: ").arg(language).arg(scale * 100);
  if (!cuts.isEmpty()) {
    QFAIL(qPrintable(where + cuts.first() + QStringLiteral("\n(%1 texts cut in all:\n  ").arg(cuts.size()) +
                     cuts.join(QStringLiteral("\n  ")) + u')'));
  }
  QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
           qPrintable(where + QStringLiteral("the measuring process failed:\n") + output));
}

void TextFitTest::measureEveryWindow() {
  const QString language = qEnvironmentVariable(kLanguageVariable);
  if (language.isEmpty()) QSKIP("the work of each language's own process");
  if (language != QLatin1String("en")) QVERIFY(UseLanguage(language, true));
  Measurer measurer;

  // The main window with a setup open, each field's part label in turn.
  HistoryDesk desk;
  desk.Open(desk.WriteSetup(QStringLiteral("Atlanta/RACE.STG"), DefaultValues(), "a comment"));
  desk.window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&desk.window));
  desk.window.FieldMenu(5);
  measurer.Window(desk.window);
  auto* part = desk.window.findChild<QLabel*>(QStringLiteral("lblPart"));
  QVERIFY(part);
  for (int field = 0; field < kFieldCount; ++field) {
    QTest::mouseClick(&desk.window.Field(field), Qt::LeftButton);
    measurer.Label(*part, QStringLiteral("SetupWindow, field %1").arg(field));
  }

  // The Garage over a small garage, and its Copy to Tracks dialog.
  // A red tire pressure and the Indycar camber off its setting: the
  // verdict's longest form, with both counts.
  auto garageValues = DefaultValues();
  garageValues[0] = 99;
  garageValues[6] = 0.5;
  desk.WriteSetup(QStringLiteral("garage/Atlanta/RACE.STG"), garageValues, "long run");
  GarageWindow& garage = desk.window.Garage();
  garage.OpenFolder(desk.Path(QStringLiteral("garage")));
  garage.show();
  QVERIFY(QTest::qWaitForWindowExposed(&garage));
  QTRY_VERIFY(!garage.Scanning());
  measurer.Window(garage);
  GarageCopyDialog copy(QStringLiteral("Atlanta/RACE.STG"), 1, nullptr);
  copy.show();
  QVERIFY(QTest::qWaitForWindowExposed(&copy));
  measurer.Window(copy, {QStringLiteral("Atlanta/RACE.STG")});

  // The History window.
  desk.history.Flush();
  HistoryWindow* history = desk.window.History();
  QVERIFY(history);
  history->Reload();
  history->show();
  QVERIFY(QTest::qWaitForWindowExposed(history));
  measurer.Window(*history, {QString::fromStdString(desk.Path(QStringLiteral("Atlanta/RACE.STG")))});

  // The Differences window, as File > Differences shows it after a comparison.
  auto compared = DefaultValues();
  compared[5] = -2.5;
  compared[13] = 1950;
  const std::string other = desk.WriteSetup(QStringLiteral("Atlanta/QUAL.STG"), compared, "another comment");
  desk.dialog.answers.push_back(other);
  desk.window.Menus().compare->trigger();
  desk.window.Menus().differences->trigger();
  DifferencesWindow& differences = desk.window.Differences();
  QVERIFY(QTest::qWaitForWindowExposed(&differences));
  measurer.Window(differences, {QString::fromStdString(other)});

  // Three setups side by side.
  FieldValues changed{};
  changed[5] = -250;
  SideBySideWindow sides(
      SideBySide({{"A.STG", FieldValues{}, "one"}, {"B.STG", changed, "two"}, {"C.STG", FieldValues{}, "three"}}),
      nullptr);
  sides.show();
  QVERIFY(QTest::qWaitForWindowExposed(&sides));
  measurer.Window(sides, {QStringLiteral("A.STG"), QStringLiteral("B.STG"), QStringLiteral("C.STG")});

  // The file dialogs of Import and of each Export, with the window's own
  // requests: their file types are Gridvane's texts.
  auto* importItem = desk.window.findChild<QAction*>(QStringLiteral("mnuImport"));
  auto* exports = desk.window.findChild<QMenu*>(QStringLiteral("mnuExport"));
  QVERIFY(importItem && exports);
  desk.dialog.answers.push_back(std::nullopt);
  importItem->trigger();
  for (QAction* item : exports->actions()) {
    desk.dialog.answers.push_back(std::nullopt);
    item->trigger();
  }
  QVERIFY(desk.dialog.shown.size() >= 2);
  QtFileDialog files(nullptr);
  for (const FileRequest& request : desk.dialog.shown) {
    MeasureModal([&] { files.Ask(request); },
                 [&](QDialog& dialog) {
                   auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
                   if (types) measurer.ComboItems(*types, QString::fromStdString(request.title));
                 });
  }
  // The question of File > Print where there is no printer.
  MeasureModal([&] { desk.toolkit.AskYesNo(NoPrinterQuestion()); }, [&](QDialog& box) { measurer.Window(box); });

  for (const QString& cut : measurer.Cuts()) std::printf("%s%s\n", kCutMark, qPrintable(cut));
  std::fflush(stdout);
  if (!measurer.Cuts().isEmpty()) QFAIL(qPrintable(measurer.Cuts().first()));
}

GRIDVANE_QTEST(TextFitTest)
#include "text_fit_test.moc"
