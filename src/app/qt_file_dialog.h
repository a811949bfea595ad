#pragma once
// The common open/save dialog on QFileDialog. The Qt dialog is made on
// first use and kept, so it remembers its folder between uses.

#include <QString>
#include <QStringList>
#include <memory>

#include "editor/platform.h"

class QFileDialog;
class QWidget;

namespace gridvane {

class QtFileDialog final : public FileDialog {
 public:
  explicit QtFileDialog(QWidget* parent = nullptr);
  ~QtFileDialog() override;

  // The window the dialog is modal to.
  void SetParent(QWidget* parent) { parent_ = parent; }

  bool ShowOpen() override;
  bool ShowSave() override;

  // "description|pattern|..." as Qt's name filters ("description (pattern)").
  static QStringList NameFilters(const std::string& filter);

 private:
  bool Show(bool save);

  QWidget* parent_;
  std::unique_ptr<QFileDialog> dialog_;
};

}  // namespace gridvane
