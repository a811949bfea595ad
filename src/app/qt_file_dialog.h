#pragma once
// The file dialog on QFileDialog. The Qt dialog is made on first use and
// kept, so it remembers its folder between uses.

#include <QFileDialog>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "editor/platform.h"

class QWidget;

namespace gridvane {

class QtFileDialog final : public FileDialog {
 public:
  explicit QtFileDialog(QWidget* parent = nullptr);
  ~QtFileDialog() override;

  // The window the dialog is modal to.
  void SetParent(QWidget* parent) { parent_ = parent; }

  std::optional<std::string> Ask(const FileRequest& request) override;

  // "description|pattern|..." as Qt's name filters ("description (pattern)").
  static QStringList NameFilters(const std::string& filter);

 private:
  QWidget* parent_;
  // Owned by the parent window when there is one, so it may be gone first.
  QPointer<QFileDialog> dialog_;
};

}  // namespace gridvane
