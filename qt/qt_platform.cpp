// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/qt_platform.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMessageBox>

#include "calc/messages.h"
#include "qt/input_box.h"
#include "qt/qt_text.h"

namespace pesolab {
namespace {

// A message box whose Ctrl+C copies another label's text instead of its own.
class CopyingBox : public QMessageBox {
 public:
  CopyingBox(Icon icon, const QString& caption, const QString& text, QWidget* owner,
             const QLabel& copied)
      : QMessageBox(icon, caption, text, QMessageBox::Ok, owner), copied_(copied) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->matches(QKeySequence::Copy)) {
      QApplication::clipboard()->setText(copied_.text());
      event->accept();
      return;
    }
    QMessageBox::keyPressEvent(event);
  }

 private:
  const QLabel& copied_;
};

void ShowBox(QWidget& owner, QMessageBox::Icon icon, std::string_view caption,
             std::string_view text) {
  QMessageBox box(icon, ToQString(caption), ToQString(text), QMessageBox::Ok, &owner);
  box.exec();
}

}  // namespace

std::string_view QtPlatform::DisplayText() const {
  displayLatin1_ = ToLatin1(display_.text());
  return displayLatin1_;
}

void QtPlatform::SetDisplayText(std::string_view text) {
  // The display's accessible name is its text, set first: the name change
  // then goes out once (a label whose name is unset sends its own as well),
  // so a screen reader hears a result once.
  const QString shown = ToQString(text);
  display_.setAccessibleName(shown);
  display_.setText(shown);
}

void QtPlatform::ShowInfo(std::string_view text) {
  // A note to write a result down copies the result, not the note.
  if (!messages::IsResultNote(text)) {
    ShowBox(boxOwner_, QMessageBox::Information, messages::kInfoCaption, text);
    return;
  }
  CopyingBox box(QMessageBox::Information, ToQString(messages::kInfoCaption), ToQString(text),
                 &boxOwner_, display_);
  // A screen reader reads the box, not the display behind it: the result
  // goes with the box, its visible text stays the note's.
  box.setAccessibleDescription(display_.text());
  box.exec();
}

void QtPlatform::ShowError(std::string_view text) {
  ShowBox(boxOwner_, QMessageBox::Critical, messages::kErrorCaption, text);
}

std::string QtPlatform::AskText(std::string_view caption, std::string_view prompt,
                                std::string_view defaultText) {
  return ToLatin1(
      InputBox::Ask(&boxOwner_, ToQString(caption), ToQString(prompt), ToQString(defaultText)));
}

}  // namespace pesolab
