#include "app/qt_toolkit.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <initializer_list>

#include "app/setup_window.h"

namespace gridvane {
namespace {

QMessageBox::Icon ToQtIcon(NoticeIcon icon) {
  switch (icon) {
    case NoticeIcon::Information:
      return QMessageBox::Information;
    case NoticeIcon::Exclamation:
      return QMessageBox::Warning;
    case NoticeIcon::Question:
      return QMessageBox::Question;
    case NoticeIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButton ToQtButton(Answer answer) {
  switch (answer) {
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    case Answer::Save: return QMessageBox::Save;
    case Answer::Discard: return QMessageBox::Discard;
    case Answer::Cancel: break;
  }
  return QMessageBox::Cancel;
}

// Shows `question` with a button for each of `answers`, the question's
// default answer the default button and `closed` what closing the box
// (Escape, the title bar's close) answers.
Answer Ask(QWidget* parent, const Notice& question, std::initializer_list<Answer> answers, Answer closed) {
  QMessageBox box(ToQtIcon(question.icon), QString::fromStdString(question.title),
                  QString::fromStdString(question.text), QMessageBox::NoButton, parent);
  box.setTextFormat(Qt::PlainText);
  for (const Answer answer : answers) box.addButton(ToQtButton(answer));
  box.setDefaultButton(ToQtButton(question.defaultAnswer));
  box.setEscapeButton(ToQtButton(closed));
  const int chosen = box.exec();
  for (const Answer answer : answers) {
    if (chosen == ToQtButton(answer)) return answer;
  }
  return closed;
}

}  // namespace

void QtToolkit::Attach(SetupWindow* window) { window_ = window; }

SetupWindow* QtToolkit::Window() const { return window_; }

void QtToolkit::ShowMessage(const Notice& notice) {
  // The window behind the box shows what the command did so far.
  if (window_) window_->ShowChanges();
  QMessageBox box(ToQtIcon(notice.icon), QString::fromStdString(notice.title), QString::fromStdString(notice.text),
                  QMessageBox::Ok, window_);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

bool QtToolkit::AskYesNo(const Notice& question) {
  if (window_) window_->ShowChanges();
  return Ask(window_, question, {Answer::Yes, Answer::No}, Answer::No) == Answer::Yes;
}

Answer QtToolkit::AskSaveDiscardCancel(const Notice& question) {
  if (window_) window_->ShowChanges();
  return Ask(window_, question, {Answer::Save, Answer::Discard, Answer::Cancel}, Answer::Cancel);
}

void QtToolkit::EndProgram() {
  if (window_) window_->close();
  QCoreApplication::exit(0);
}

void QtToolkit::SetWindowTop(int twips) {
  if (window_) window_->SetTopTwips(twips);
}

void QtToolkit::SetWindowLeft(int twips) {
  if (window_) window_->SetLeftTwips(twips);
}

void QtToolkit::FocusInput() {
  if (window_) window_->Input().setFocus(Qt::OtherFocusReason);
}

void QtToolkit::QueueLeftArrow() {
  // The edit box has just been given the focus (the only caller is the field
  // box click), so the press goes to it; posting delivers it after the
  // click has been handled, like a key typed by the user.
  if (window_) {
    QCoreApplication::postEvent(&window_->Input(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier));
  }
}

}  // namespace gridvane
