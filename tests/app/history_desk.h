#pragma once
// A window whose history is kept in a temporary folder (never the user's
// data folder), with setups made there, for the tests of the history, the
// import, the export and printing.

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <array>
#include <initializer_list>
#include <string>
#include <utility>

#include "app/path_text.h"
#include "app/setup_window.h"
#include "app/window_history.h"
#include "common/utf8_path.h"
#include "model/field_table.h"
#include "setupfile/setup_codec.h"
#include "setupfile/system_file_system.h"
#include "support/fake_dialog.h"
#include "support/file_bytes.h"
#include "support/qt/fake_qt_toolkit.h"

namespace gridvane::testing {

struct HistoryDesk {
  // `store`: the version store's file, relative to the temporary folder.
  explicit HistoryDesk(const QString& store = QStringLiteral("data/history.sqlite"))
      : history(CorePath(folder.filePath(store))), window(toolkit, dialog, files, history) {}

  // `relative` inside the temporary folder, as the core takes paths.
  std::string Path(const QString& relative) const { return CorePath(folder.filePath(relative)); }

  // Writes a setup with `values` (by field index) and `comment` to
  // `relative`, folders made; returns its path.
  std::string WriteSetup(const QString& relative, const std::array<double, kFieldCount>& values,
                         const std::string& comment) const {
    const std::string path = Path(relative);
    const auto bytes = EncodeSetup(values, comment, "RACE.STG");
    QDir().mkpath(QFileInfo(folder.filePath(relative)).absolutePath());
    WriteWhole(PathFromUtf8(path), bytes ? *bytes : std::string());
    return path;
  }

  // File ▸ Open and File ▸ Save as, the dialog answering `path`.
  void Open(const std::string& path) {
    dialog.answers.push_back(path);
    window.Menus().open->trigger();
  }
  void Save(const std::string& path) {
    dialog.answers.push_back(path);
    window.Menus().save->trigger();
  }

  QTemporaryDir folder;
  SystemFileSystem files;
  FakeDialog dialog;
  FakeQtToolkit toolkit;
  WindowHistory history;  // before the window, which hands it versions
  SetupWindow window;
};

// Values by field index: all 0 but those given.
inline std::array<double, kFieldCount> Values(std::initializer_list<std::pair<int, double>> set) {
  std::array<double, kFieldCount> values{};
  for (const auto& [field, value] : set) values[static_cast<std::size_t>(field)] = value;
  return values;
}

}  // namespace gridvane::testing
