#include "app/colours.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace gridvane {
namespace {

// Text boxes paint their background with Base, labels and panels with Window.
QPalette::ColorRole BackRole(const QWidget& widget) {
  if (qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
      qobject_cast<const QAbstractScrollArea*>(&widget)) {
    return QPalette::Base;
  }
  return QPalette::Window;
}

QPalette::ColorRole TextRole(const QWidget& widget) {
  return BackRole(widget) == QPalette::Base ? QPalette::Text : QPalette::WindowText;
}

}  // namespace

void SetBackColour(QWidget& widget, Colour colour) {
  const QPalette::ColorRole role = BackRole(widget);
  QPalette palette = widget.palette();
  const QColor colourToUse =
      colour == kDefaultColour ? QApplication::palette(&widget).color(role) : ToQColor(colour);
  palette.setColor(QPalette::All, role, colourToUse);
  widget.setPalette(palette);
  if (role == QPalette::Window) widget.setAutoFillBackground(true);
}

void SetTextColour(QWidget& widget, Colour colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::All, TextRole(widget), ToQColor(colour));
  widget.setPalette(palette);
}

}  // namespace gridvane
