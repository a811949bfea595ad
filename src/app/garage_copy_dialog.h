#pragma once
// "Copy to Tracks...": a checklist of the tracks to copy a setup to. The
// setup's own track is listed but cannot be chosen.

#include <QDialog>
#include <vector>

class QListWidget;

namespace gridvane {

class GarageCopyDialog final : public QDialog {
  Q_OBJECT

 public:
  // `file` names the setup in the prompt; `ownTrack` is its track (0: none).
  GarageCopyDialog(const QString& file, int ownTrack, QWidget* parent);

  // The tracks ticked, 1 to 16 in the list's order.
  std::vector<int> Tracks() const;
  // The list, one item per track in track order, for tests.
  QListWidget& List() const { return *list_; }

 private:
  QListWidget* list_ = nullptr;
};

}  // namespace gridvane
