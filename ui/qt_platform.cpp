#include "ui/qt_platform.h"

#include <QMessageBox>

#include "ui/input_box.h"
#include "ui/latin1.h"

namespace pesolab {
namespace {

void ShowBox(QWidget& owner, QMessageBox::Icon icon, const char* caption, std::string_view text) {
  QMessageBox box(icon, QString::fromLatin1(caption), ToQString(text), QMessageBox::Ok, &owner);
  box.exec();
}

}  // namespace

std::string_view QtPlatform::DisplayText() const {
  displayLatin1_ = ToLatin1(display_.text());
  return displayLatin1_;
}

void QtPlatform::SetDisplayText(std::string_view text) {
  display_.setText(ToQString(text));
}

void QtPlatform::ShowInfo(std::string_view text) {
  ShowBox(boxOwner_, QMessageBox::Information, "Information", text);
}

void QtPlatform::ShowError(std::string_view text) {
  ShowBox(boxOwner_, QMessageBox::Critical, "Error", text);
}

std::string QtPlatform::AskText(std::string_view caption, std::string_view prompt,
                                std::string_view defaultText) {
  return ToLatin1(
      InputBox::Ask(&boxOwner_, ToQString(caption), ToQString(prompt), ToQString(defaultText)));
}

}  // namespace pesolab
